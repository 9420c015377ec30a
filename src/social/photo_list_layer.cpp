/*
 * Shows a strip of five photo slots, fills them from the local cache or by download, and lets the
 * owner add, replace, delete and enlarge photos. Taps lead from a slot's buttons to the picker,
 * the web server or a full-screen view, and the answers come back to the same position. The file
 * in the cache decides what is drawn, while the model's image list records which positions are
 * taken. Both have to change together after an upload or a deletion.
 */
#include "social/photo_list_layer.h"

#include "core/bridge.h"
#include "core/model.h"
#include "net/web_agent.h"
#include "social/profile_edit.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr Size kStrip{942, 160};
constexpr int kSlots = 5;
constexpr int kPhotoTag = 1000;
constexpr int kPhotoZ = 15;
constexpr float kPhotoMargin = 15;
constexpr int kLookPriority = -10000;

/// A photo's name ends in its position.
auto isAt(int position) {
    // For position 3 this looks for "3.png" at the end, as in image_42_3.png. That is unambiguous
    // only while positions have a single digit: 13 would match 3 as well.
    return [ending = fmt::format("{}.png", position)](const std::string& name) { return name.ends_with(ending); };
}

bool isReadable(const std::string& file) {
    return isCachedFile(file) && pictures::exists(file);
}

}  // namespace

PhotoListLayer::PhotoListLayer(const std::vector<std::string>& names, int ownerUid)
    : Widget(kStrip), ownerUid_(ownerUid), editable_(ownerUid == model().uid && !model().inTable) {
    // The layout has to be in place before the first call of slot(), which looks for its frames
    // there.
    addChild(ui::load("UI/LayerPhotoList.json"));
    for (int position = 0; position < kSlots; ++position) {
        slot(position).onTap("btn_add", [this, position] { addPhoto(position); });
        slot(position).onTap("btn_repair", [this, position] { askToDelete(position); });
        slot(position).onTap("btn_look", [this, position] { look(position); });
        // Every slot starts as empty. The buttons change only when showPhoto has really drawn a
        // picture.
        showButtons(position, false);
        if (std::ranges::any_of(names, isAt(position))) loadPhoto(position);
    }
}

void PhotoListLayer::setPhotoListTouchEnable(bool on) {
    setVisible(on);
    for (int position = 0; position < kSlots; ++position) {
        for (const char* control : {"btn_add", "btn_repair", "btn_look"})
            slot(position).widget(control)->setTouchable(on);
    }
}

void PhotoListLayer::loadPhoto(int position) {
    if (isCachedFile(getOnePhotoFile(ownerUid_, position))) return showPhoto(position);
    // Photos that are not cached are fetched only when isWiFiActive() gives 1. Otherwise the slot
    // keeps looking empty, although the names list it.
    if (isWiFiActive() != 1) return;
    web().doGetPhotoImageByUri(position, ownerUid_, position, getOnePhotoShortPath(ownerUid_, position));
    // The wait uses the same number as the request's first argument, so each slot hears of its own
    // download. The result can be ignored, as showPhoto checks the file itself.
    awaitImage(*this, position, [this, position](bool) { showPhoto(position); });
}

void PhotoListLayer::showPhoto(int position) {
    const std::string file = getOnePhotoFile(ownerUid_, position);
    if (!isReadable(file)) return;

    Widget& frame = slot(position);
    // A replaced photo would otherwise stay in the frame together with the new one.
    frame.removeChild(kPhotoTag);
    frame.add<Sprite>({.at = frame.size().center(), .z = kPhotoZ, .tag = kPhotoTag}, file)
        ->stretchTo({frame.width() - kPhotoMargin, frame.height() - kPhotoMargin});
    showButtons(position, true);
}

void PhotoListLayer::showButtons(int position, bool hasPhoto) {
    // On an editable strip a slot offers either adding or repairing, never both; looking is open
    // to everyone once there is a photo.
    slot(position).node("btn_add")->setVisible(editable_ && !hasPhoto);
    slot(position).node("btn_repair")->setVisible(editable_ && hasPhoto);
    slot(position).node("btn_look")->setVisible(hasPhoto);
}

void PhotoListLayer::addPhoto(int position) {
    const auto onUploaded = [this, position] {
        // Removing the old name first keeps a single entry per position when a photo is replaced.
        std::erase_if(model().images, isAt(position));
        model().images.push_back(fmt::format("image_{}_{}.png", ownerUid_, position));
        // The new photo has the same path as the old one, so the loaded picture must be dropped
        // before showPhoto, or the old one could appear again.
        pictures::forget(getOnePhotoPath(ownerUid_, position));
        showPhoto(position);
    };
    const auto upload = [this, position, onUploaded] {
        web().doPostPhotoImage(getOnePhotoPath(ownerUid_, position), position);
        awaitPictureUpload(*this, onUploaded);
    };
    pickPicture(*this, std::bind_front(showPhotoAlbumDialog, ownerUid_, position), upload);
}

void PhotoListLayer::askToDelete(int position) {
    const auto onResult = [this, position](int result) {
        if (result == AlertDialog::kOk) deletePhoto(position);
    };
    // Positions count from 0, but the question counts from 1.
    const std::string question = fmt::format("您将要删除您的第张 {} 相片,  是否要删除?", position + 1);
    AlertDialog::startAlertDialog(AlertDialogKind::Question, question, {this, onResult})->setTitle("删除相片");
}

void PhotoListLayer::deletePhoto(int position) {
    const auto onAnswer = [this, position](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(XOLModel::getStr("common_retry_Network"));
        // The local file, the model's entry and the sprite go only after the server has agreed, so
        // a failed request leaves the slot as it was.
        deleteOnePhotoByUidAndPos(ownerUid_, position);
        pictures::forget(getOnePhotoPath(ownerUid_, position));
        std::erase_if(model().images, isAt(position));
        slot(position).removeChild(kPhotoTag);
        showButtons(position, false);
    };
    awaitAnswer(*this, web().doDelPhotoImage(position), onAnswer, Spinner::Show);
}

void PhotoListLayer::look(int position) {
    const std::string file = getOnePhotoFile(ownerUid_, position);
    // Added to the running scene rather than to the strip, so that it can cover the whole screen.
    if (isReadable(file)) director().runningScene()->add<PhotoLookLayer>({.z = kPopupZ}, file);
}

PhotoLookLayer::PhotoLookLayer(const std::string& file) : Popup({.touchPriority = kLookPriority}) {
    auto* photo = add<Sprite>({.at = screenCenter()}, file);
    // The smaller ratio makes the whole photo fit: on a 1280 x 720 screen a 640 x 640 photo gets
    // min(2, 1.125) and is drawn 720 x 720.
    photo->setScale(std::min(width() / photo->width(), height() / photo->height()));
}

bool PhotoLookLayer::onTouchBegan(const Touch&) {
    close();
    return true;
}

}  // namespace game
