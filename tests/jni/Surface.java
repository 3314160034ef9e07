package com.dulvenhask.morvitlaqueb;

/** An off-screen OpenGL ES 2 context, current on the thread that asks for it. */
final class Surface {
    static {
        System.loadLibrary("testsurface");
    }

    /** Destroys the context, if there is one, and makes a new one. */
    static native void renew(int width, int height);

    static native int[] pixels(int width, int height);
}
