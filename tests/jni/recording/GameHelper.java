package com.dulvenhask.morvitlaqueb;

public final class GameHelper {
    public static String getCurrentLanguage() {
        Calls.throwIfAsked();
        return "de";
    }

    public static void openURL(String url) { Calls.note("openURL " + url); }
}
