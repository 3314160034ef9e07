// The benchmark's baseline: a window of 1152 x 768 that shows one picture, drawn sixty times a second, and does
// nothing else. It stands on SDL2, OpenGL ES 2 and libpng alone, so that nothing of the game is in its figures.
//
//     bare-window PICTURE.png

#include <GLES2/gl2.h>
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int width = 1152;
constexpr int height = 768;
// Whole nanoseconds: 16,666,666, a hair less than a sixtieth of a second.
constexpr auto frameInterval = std::chrono::nanoseconds(1'000'000'000 / 60);

// Four bytes a pixel, rows from the top down with no gap between them.
struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

std::optional<Rgba> decode(const char* path) {
    png_image image{};
    // libpng wants the structure zeroed and its version set before the first call, which then
    // fills in the size.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        return std::nullopt;
    // Must be set before the buffer is sized, since PNG_IMAGE_SIZE reckons with it: 2 x 3 pixels
    // of RGBA take 24 bytes. The final read converts any other kind of PNG to this format.
    image.format = PNG_FORMAT_RGBA;
    Rgba rgba{static_cast<int>(image.width), static_cast<int>(image.height),
              std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return rgba;
}

// The outcome is not asked for here: a shader that did not compile makes the link fail, and
// program() checks that.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint program() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, R"(
        attribute vec2 corner;
        attribute vec2 texel;
        varying vec2 at;
        void main() {
            at = texel;
            gl_Position = vec4(corner, 0.0, 1.0);
        })"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, R"(
        precision mediump float;
        uniform sampler2D picture;
        varying vec2 at;
        void main() {
            gl_FragColor = texture2D(picture, at);
        })"));
    // Bindings take effect at the next link, so they must come before it. setQuad relies on the
    // numbers 0 and 1.
    glBindAttribLocation(program, 0, "corner");
    glBindAttribLocation(program, 1, "texel");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

// The texture stays bound to unit 0, which the shader's sampler reads because uniforms start at
// zero.
void upload(const Rgba& picture) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps; as none are made, the texture would count as incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 requires clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
}

/// The picture covers the window, cut to its shape about the centre; y runs down the picture and up the window.
void setQuad(const Rgba& picture) {
    // The window's shape is 1.5. A picture of 2000 x 1000 has shape 2, so across is 0.75 and the
    // quad shows 0.125 to 0.875 of its width at full height. A square one keeps its width and
    // shows the middle two thirds of its height.
    const float pictureShape = static_cast<float>(picture.width) / static_cast<float>(picture.height);
    const float windowShape = static_cast<float>(width) / height;
    const float across = std::min(1.0f, windowShape / pictureShape);
    const float down = std::min(1.0f, pictureShape / windowShape);
    const float left = (1 - across) / 2, right = left + across, top = (1 - down) / 2, bottom = top + down;
    // Static, because glVertexAttribPointer keeps the address and the arrays are read at each
    // draw, long after this function has returned. The order suits a triangle strip: bottom left,
    // bottom right, top left, top right.
    static const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    static float texels[8];
    // The same order as the corners. The picture's first row lies at texel height 0, so the lower
    // corners take the larger value.
    const float values[] = {left, bottom, right, bottom, left, top, right, top};
    std::copy(std::begin(values), std::end(values), texels);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, texels);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

// Returns the exit code, so that main can end with it in one statement.
int fail(const char* what) {
    std::fprintf(stderr, "bare-window: %s %s\n", what, SDL_GetError());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bare-window PICTURE.png\n", stderr);
        return 2;
    }
    const std::optional<Rgba> picture = decode(argv[1]);
    if (!picture)
        return fail("cannot read the picture");
    // Through EGL, as the game's window is, so that both show their frames the same way.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return fail("no display:");
    // The same surface as the game asks for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // Attributes count for windows and contexts made after they are set.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL);
    // Creating the context also makes it current, which every gl call from here on needs.
    if (!window || !SDL_GL_CreateContext(window))
        return fail("no window with OpenGL ES 2:");
    SDL_GL_SetSwapInterval(1);
    const GLuint shader = program();
    if (!shader)
        return fail("cannot build the shader");
    glUseProgram(shader);
    upload(*picture);
    setQuad(*picture);
    int pixelsWide = 0;
    int pixelsHigh = 0;
    // Drawable pixels can outnumber the window's units on a scaled display, and the viewport is
    // given in pixels.
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    glViewport(0, 0, pixelsWide, pixelsHigh);

    // Paced as the game paces itself: to each frame's deadline, whatever the display does.
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point due = Clock::now();;) {
        std::this_thread::sleep_until(due);
        // Lateness of up to an eighth of a frame, about 2 ms, is made up: waking 1 ms late leaves
        // some 15.7 ms to the next deadline. After a longer delay the schedule moves along, 10 ms
        // late giving a deadline some 14.6 ms ahead, so no burst of frames follows a stall.
        due = std::max(due, Clock::now() - frameInterval / 8) + frameInterval;
        // Empties the queue each frame, so events do not pile up.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                SDL_Quit();
                return 0;
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
    }
}
