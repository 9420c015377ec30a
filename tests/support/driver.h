#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/image_view.h"
#include "engine/window.h"

namespace engine {

/// A test fixture that runs the real engine offscreen on a stepped clock. Everything it does to the game goes through
/// the real input path, so a covered button does not react. It draws only for a picture, and a resource that was
/// asked for and is missing fails the test.
class Driver : public testing::Test {
protected:
    Driver() : Driver("offscreen") {}
    /// With SDL's video driver of that name: "x11" shows the window on $DISPLAY. With `keepBuffer` false the window
    /// is swapped whole, as on a driver that cannot keep its buffer.
    explicit Driver(const char* videoDriver, bool keepBuffer = true);
    ~Driver() override;

    /// The running scene; an empty one is started if none runs.
    Scene& scene();
    /// An empty folder that is removed after the test; also the engine's writable path.
    const files::Path& scratch() const { return scratch_; }

    // --- Time

    void step(int frames = 1);
    void advance(double seconds);
    /// Steps until the condition holds; false if it has not within that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Runs before every frame. By default it lets HTTP requests finish, so that they take no game time.
    virtual void beforeFrame();

    // --- Input. Each is followed by a frame. A null node fails the test.

    void tap(Vec2 point);
    void tap(const Node* node);
    /// Taps the shown node that has this name, else this picture, else this text.
    void tap(std::string_view what);
    void hold(Vec2 point, double seconds);
    void drag(Vec2 from, Vec2 to, int frames = 10);
    void type(std::string_view text);
    void pressBack();

    // --- Looking. Only shown nodes are found, and of several the one drawn last.

    template <class T = Node>
    T* find(const std::function<bool(T&)>& matches = [](T&) { return true; }) {
        return dynamic_cast<T*>(findShown([&](Node& node) {
            auto* candidate = dynamic_cast<T*>(&node);
            return candidate && matches(*candidate);
        }));
    }

    template <class T = Node>
    T* findName(std::string_view name) {
        return find<T>([&](T& node) { return node.name() == name; });
    }

    template <class T = Node>
    T* findTag(int tag) {
        return find<T>([&](T& node) { return node.tag() == tag; });
    }

    /// A label whose text contains `part`.
    TextNode* findText(std::string_view part);
    Sprite* findPicture(std::string_view picture);
    /// The same among the images and buttons of layouts.
    ui::ImageView* findImage(std::string_view picture);
    /// The text of every shown label, in drawing order.
    std::vector<std::string> texts();
    /// The music and effects started since the last call.
    std::vector<std::string> takeSounds();

    Image capture();
    /// The colour at a point of the screen.
    Color pixel(Vec2 point);
    /// Writes "screens/<name>.png" into the build folder, having checked that it is drawn as it would be whole.
    void savePicture(std::string_view name);
    /// The frame as the window shows it, which draws only what changed since the last, is to the byte the frame
    /// drawn whole; on a display, so is what the screen shows once it is presented. Returns the picture.
    Image expectDrawnAsWhole(std::string_view what = {});

    Window& window() { return *window_; }

    // --- The window, as the system changes it. The events go to `application`.

    enum class WindowChange { Minimised, Restored, Hidden, Shown };
    void changeWindow(WindowChange change, Application& application);
    void resizeWindow(Size size, Application& application);

private:
    /// Presents the frame and reads what the display shows of the window, once that is `drawn`, or after a while.
    Image shownOnDisplay(const Image& drawn);
    std::vector<Node*> shownNodes();
    Node* findShown(const std::function<bool(Node&)>& matches);

    files::Path scratch_;
    bool onDisplay_;
    /// Held while the window is on the display, where another test's window would cover it.
    int displayLock_ = -1;
    std::unique_ptr<Window> window_;
    std::vector<std::string> sounds_;
};

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine
