package com.dulvenhask.morvitlaqueb;

/** An activity that notes its calls. */
public final class morvitlaqueb {
    public static morvitlaqueb showMore() { return answer("showMore"); }
    public static morvitlaqueb hideMore() { return answer("hideMore"); }
    public static morvitlaqueb mainScreenTrue() { return answer("mainScreenTrue"); }
    public static morvitlaqueb mainScreenFalse() { return answer("mainScreenFalse"); }
    public static morvitlaqueb getInstance() { return answer("getInstance"); }
    public static void call_multilang(String number) { Calls.note("call_multilang " + Calls.watch(number)); }

    public static morvitlaqueb getAd() {
        morvitlaqueb activity = answer("getAd");
        return Calls.SCENARIO.equals("null-ad") ? null : activity;
    }

    public void adshow() { Calls.note("adshow from " + givenBy); }

    private static morvitlaqueb answer(String method) {
        Calls.note(method);
        morvitlaqueb activity = new morvitlaqueb();
        activity.givenBy = method;
        return Calls.watch(activity);
    }

    private String givenBy;
}
