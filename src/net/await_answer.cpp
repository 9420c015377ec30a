/*
 * Turns the web agent's polled slot statuses into callbacks. Each public wait supplies a key and a
 * status query to await(), which puts a repeating timer on the owner and, once the status is no
 * longer pending, cancels the timer, removes the spinner and calls the handler.
 */
#include "net/await_answer.h"

#include "core/prelude.h"
#include "net/web_agent.h"
#include "widgets/loading.h"

namespace game {
namespace {

// The kind keeps waits with equal numbers apart: "await answer 7" and "await image 7" can run side
// by side on one owner.
TimerKey waitKey(const char* kind, int number) {
    return fmt::format("await {} {}", kind, number).c_str();
}

TimerKey answerKey(WebTag tag) {
    return waitKey("answer", static_cast<int>(tag));
}

/// Shows the busy indicator, which goes by itself if the owner ends during the wait.
Handle<Node> showSpinner(const Owner& owner) {
    Loading::startLoading();
    Scene* scene = director().runningScene();
    Node* spinner = scene ? scene->child(Loading::kTag) : nullptr;
    if (!spinner) return nullptr;
    spinner->every(0, "outlived", [spinner, waiting = owner.lifetime()] {
        if (waiting.expired()) spinner->remove();
    });
    return spinner;
}

void await(Owner& owner, TimerKey key, Spinner spinner, std::function<HttpSlotStatus()> status,
           std::function<void(HttpSlotStatus)> done) {
    const Handle<Node> shown = spinner == Spinner::Show ? showSpinner(owner) : nullptr;
    owner.every(0, key, [&owner, key, shown, status = std::move(status), done = std::move(done)] {
        if (status() == HttpSlotStatus::Pending) return;
        // Cancelled before the handler runs, so that the handler can start a new wait under the
        // same key without losing it.
        owner.cancel(key);
        if (shown) shown->remove();
        done(status());
    });
}

}  // namespace

void awaitAnswer(Owner& owner, WebTag tag, AnswerHandler done, Spinner spinner) {
    const auto status = [tag] { return web().answer(tag).status(); };
    // The answer is looked up again by its tag at the end, so no reference to it is held during
    // the wait.
    await(owner, answerKey(tag), spinner, status,
          [tag, done = std::move(done)](HttpSlotStatus) { done(web().answer(tag)); });
}

bool isAwaiting(const Owner& owner, WebTag tag) {
    return owner.isScheduled(answerKey(tag));
}

void awaitImage(Owner& owner, int slot, std::function<void(bool)> done) {
    const auto status = [slot] { return web().imageSlot(slot).status; };
    await(owner, waitKey("image", slot), Spinner::None, status,
          [done = std::move(done)](HttpSlotStatus end) { done(end == HttpSlotStatus::Done); });
}

void awaitImageUpload(Owner& owner, std::function<void(bool)> done, Spinner spinner) {
    const auto status = [] { return web().imageUploadStatus; };
    // The key is fixed, as there is a single upload status: an owner has one such wait at a time.
    await(owner, "await upload", spinner, status,
          [done = std::move(done)](HttpSlotStatus end) { done(end == HttpSlotStatus::Done); });
}

}  // namespace game
