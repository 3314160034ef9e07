#include "tools/rehearse/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <com_dulvenhask_morvitlaqueb_Surface.h>

#include <vector>

void Java_com_dulvenhask_morvitlaqueb_Surface_renew(JNIEnv*, jclass, jint width, jint height) {
    // The last one stays: the thread that it is current on is gone when the process ends.
    static rehearse::OffscreenContext* context = nullptr;
    delete context;
    context = new rehearse::OffscreenContext(width, height);
}

jintArray Java_com_dulvenhask_morvitlaqueb_Surface_pixels(JNIEnv* env, jclass, jint width, jint height) {
    std::vector<jint> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const jintArray array = env->NewIntArray(width * height);
    env->SetIntArrayRegion(array, 0, width * height, pixels.data());
    return array;
}
