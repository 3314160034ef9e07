package com.dulvenhask.morvitlaqueb;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** What the game has asked of the host. */
final class Calls {
    static final String SCENARIO = System.getProperty("scenario");
    static final List<String> made = new ArrayList<>();
    static final List<String> sounds = new ArrayList<>();
    /** Whether an object of one call was still held when the next call came. */
    static boolean leaked;

    private static final List<WeakReference<Object>> earlier = new ArrayList<>();

    static void note(String call) {
        // The newest object is this call's own argument, or the one that it is made on.
        System.gc();
        int settled = Math.max(0, earlier.size() - 1);
        leaked |= earlier.subList(0, settled).stream().anyMatch(object -> object.get() != null);
        made.add(call);
        throwIfAsked();
    }

    static <T> T watch(T object) {
        earlier.add(new WeakReference<>(object));
        return object;
    }

    static void throwIfAsked() {
        if (SCENARIO.equals("throwing"))
            throw new IllegalStateException("the host is having a bad day");
    }
}
