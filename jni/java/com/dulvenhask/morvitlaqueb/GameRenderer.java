package com.dulvenhask.morvitlaqueb;

/**
 * Drives the game. Call everything on the render thread, with an OpenGL ES 2 context current.
 * Until the first {@link #nativeInit}, frames and input are ignored.
 */
public final class GameRenderer {
    static {
        System.loadLibrary("wobblyhouse");
    }

    private GameRenderer() {}

    /** Says where the baked resources are, and where the game may save. Must come before {@link #nativeInit}. */
    public static native void nativeSetDirectories(String resources, String writable);

    /** The first call starts the game. A later one means that a new context has replaced a lost one. */
    public static native void nativeInit(int width, int height);

    /**
     * Runs and draws one frame, which the caller then swaps. It waits first, if there would otherwise be more than
     * 60 a second.
     */
    public static native void nativeRender();

    /** Touches are in pixels from the top left of the surface. */
    public static native void nativeTouchDown(int finger, float x, float y);

    public static native void nativeTouchMove(int finger, float x, float y);

    public static native void nativeTouchUp(int finger, float x, float y);

    public static native void nativeTouchCancel(int finger);

    public static native void nativeBackKey();

    /** Call before the context goes: what the child has painted is saved from it. */
    public static native void nativePause();

    public static native void nativeResume();
}
