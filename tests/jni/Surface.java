package com.dulvenhask.morvitlaqueb;

/** An OpenGL ES 2 context, off screen or on a window of the X display, current on the thread that asks for it. */
final class Surface {
    static {
        System.loadLibrary("testsurface");
    }

    /** Destroys the context, if there is one, and makes a new one. */
    static native void renew(int width, int height, boolean window);

    /** Shows the frame drawn, as a phone's view does after each. */
    static native void swap();

    static native int[] pixels(int width, int height);
}
