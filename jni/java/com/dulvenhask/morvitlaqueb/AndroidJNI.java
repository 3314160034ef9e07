package com.dulvenhask.morvitlaqueb;

public final class AndroidJNI {
    static {
        System.loadLibrary("wobblyhouse");
    }

    private AndroidJNI() {}

    /** Reports the view's scale as decimal text. The game only logs it. */
    public static native void ScaleMyView(String scale);
}
