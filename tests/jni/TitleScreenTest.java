package com.dulvenhask.morvitlaqueb;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.FutureTask;

/** Plays the title screen through the library. Arguments: the resources, an empty folder, the ad unit if any. */
public final class TitleScreenTest {
    private static final int WIDTH = 512;
    private static final int HEIGHT = 384;
    private static final boolean BARE = Calls.SCENARIO.equals("bare");
    /** Drawn on a window of the X display, whose surface can keep its pixels across a swap, instead of off screen. */
    private static final boolean ON_WINDOW = Calls.SCENARIO.equals("window");

    private final String[] arguments;

    private TitleScreenTest(String[] arguments) { this.arguments = arguments; }

    public static void main(String[] arguments) throws Exception {
        // As on a phone, one thread loads the library and another renders.
        for (String scale : new String[] {"720px", "wide", null})
            AndroidJNI.ScaleMyView(scale);
        FutureTask<Void> rendering = new FutureTask<>(new TitleScreenTest(arguments)::play);
        new Thread(rendering).start();
        rendering.get();
    }

    private Void play() throws IOException {
        start();
        loseContext();
        closeRewards();
        openMiniGames();
        check(!Calls.leaked, "local references are released");
        return null;
    }

    private void start() {
        Surface.renew(WIDTH, HEIGHT, ON_WINDOW);
        tap(1, 1);
        GameRenderer.nativeSetDirectories(arguments[0], arguments[1]);
        GameRenderer.nativeInit(WIDTH, HEIGHT);

        List<String> expected = new ArrayList<>(List.of("showMore", "getAd", "mainScreenTrue", "showMore"));
        if (Calls.SCENARIO.equals("recording") || ON_WINDOW)
            expected.add(2, "adshow from getAd");
        expected.add(Calls.SCENARIO.equals("throwing") ? "call_multilang 10" : "call_multilang 2");
        expected.add("hideMore");
        expectCalls(expected.toArray(new String[0]));
        expectSounds("music volume 0.3", "effects volume 1.0", "music MAIN SCREEN.mp3 true");

        long began = System.nanoTime();
        frames(31);
        check(System.nanoTime() - began > 0.49e9, "at most 60 frames a second");
        Calls.made.removeIf("hideMore"::equals);
    }

    private void loseContext() {
        GameRenderer.nativePause();
        frames(1);
        int[] before = Surface.pixels(WIDTH, HEIGHT);
        check(Arrays.stream(before).distinct().count() > 2000, "the title screen is drawn");

        Surface.renew(WIDTH, HEIGHT, ON_WINDOW);
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        frames(1);
        check(Arrays.equals(before, Surface.pixels(WIDTH, HEIGHT)), "a new context shows the same screen");
        GameRenderer.nativeResume();
        expectCalls();
        expectSounds("effects paused true", "music paused true", "effects paused false", "music paused false");
    }

    private void closeRewards() {
        tap(874, 709);
        Calls.made.removeIf("hideMore"::equals);
        GameRenderer.nativeBackKey();
        frames(1);
        expectCalls("showMore", "getInstance");
    }

    /** The button answers once the screen has panned up to it. */
    private void openMiniGames() throws IOException {
        for (int tries = 0; Files.readString(Path.of(arguments[1], "progress.txt")).contains("isMainScreen=1"); ++tries) {
            check(tries < 40, "the mini-game menu opens");
            frames(20);
            tap(324, 267);
        }
        expectCalls("mainScreenFalse", "openURL admob" + (arguments.length > 2 ? arguments[2] : ""), "hideMore");
        expectSounds("effect Other Button.mp3 false");
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameRenderer.nativeRender();
            Surface.swap();
        }
    }

    /** At a point of the 1024 x 768 grid, whose y runs up. The finger slips a little, as fingers do. */
    private static void tap(float gridX, float gridY) {
        float x = gridX / 1024 * WIDTH;
        float y = (1 - gridY / 768) * HEIGHT;
        GameRenderer.nativeTouchDown(0, x, y);
        GameRenderer.nativeTouchMove(0, x + 2, y);
        GameRenderer.nativeTouchUp(0, x + 2, y);
        frames(1);
    }

    private static void expectCalls(String... expected) {
        check(BARE || Calls.made.equals(List.of(expected)), List.of(expected) + " are called, not " + Calls.made);
        Calls.made.clear();
    }

    private static void expectSounds(String... expected) {
        check(BARE || Calls.sounds.containsAll(List.of(expected)), List.of(expected) + " are among " + Calls.sounds);
        Calls.sounds.clear();
    }

    private static void check(boolean holds, String what) {
        if (!holds)
            throw new AssertionError(what);
    }
}
