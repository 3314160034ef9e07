package com.dulvenhask.morvitlaqueb;

import java.io.File;

public final class GameSound {
    public static void playEffect(int id, String path, boolean loop) { note("effect " + name(path) + " " + loop); }
    public static void playMusic(String path, boolean loop) { note("music " + name(path) + " " + loop); }
    public static void stopMusic() {}
    public static void setEffectsPaused(boolean paused) { note("effects paused " + paused); }
    public static void setMusicPaused(boolean paused) { note("music paused " + paused); }
    public static void setEffectsVolume(float volume) { note("effects volume " + volume); }
    public static void setMusicVolume(float volume) { note("music volume " + volume); }

    private static String name(String path) { return new File(path).isFile() ? new File(path).getName() : "no file"; }

    private static void note(String sound) {
        Calls.sounds.add(sound);
        Calls.throwIfAsked();
    }
}
