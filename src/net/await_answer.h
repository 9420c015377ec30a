#pragma once

#include <functional>

#include "engine/base/owner.h"
#include "net/web_answer.h"

namespace game {

using AnswerHandler = std::function<void(const WebAnswer&)>;

/// Whether the busy indicator covers the screen during a wait.
enum class Spinner { None, Show };

/// Calls `done` once, when the request in that slot has ended, however it ended; never if `owner` ends first.
/// The answer is good until the end of that call: copy what is to be kept. Waiting again for the same slot replaces
/// the owner's earlier wait.
///
///     awaitAnswer(*this, web().doGetPiggyReward(gold, price), &PiggyBank::onReward, Spinner::Show);
///     awaitAnswer(*this, web().doRankList(), [this](const WebAnswer& answer) {
///         if (!answer.ok()) return showToast(answer.desc("网络异常,请稍后!"));
///         fill(answer.data());
///     });
void awaitAnswer(engine::Owner& owner, WebTag tag, AnswerHandler done, Spinner spinner = Spinner::None);

template <std::derived_from<engine::Owner> Self>
void awaitAnswer(Self& owner, WebTag tag, void (Self::*done)(const WebAnswer&), Spinner spinner = Spinner::None) {
    awaitAnswer(owner, tag, std::bind_front(done, &owner), spinner);
}

/// Whether the owner is still waiting for that slot: the guard against a second tap.
bool isAwaiting(const engine::Owner& owner, WebTag tag);

/// The same wait for a download into an image slot. `done` learns whether the file is there.
void awaitImage(engine::Owner& owner, int slot, std::function<void(bool)> done);
/// And for the upload of an avatar or a photo: `done` learns whether the server took it.
void awaitImageUpload(engine::Owner& owner, std::function<void(bool)> done, Spinner spinner = Spinner::None);

}  // namespace game
