package com.dulvenhask.morvitlaqueb;

/** An activity with none of the methods, in a host that has no GameHelper and no GameSound either. */
public final class morvitlaqueb {}
