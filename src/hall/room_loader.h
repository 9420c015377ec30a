#pragma once

#include "core/prelude.h"

namespace game {

class JPacket;

/// The way into the model's `curRoomID`: asks for the room's port, connects, logs in, and shows the table.
class RoomLoader : public Layer {
protected:
    /// An empty `host` stands for the venue's own address.
    RoomLoader(float pollSeconds, std::string host);

    /// The entry has failed, and the poll has stopped.
    virtual void cancelCallback() = 0;

private:
    void updateGame();
    void pollPort();
    void pollRoomServer();
    void onReply(const JPacket& reply);
    bool moveTo(int roomType, int port);
    void giveUp(const std::string& toast, const std::string& report = {});

    std::string host_;
    bool connecting_ = false;
};

/// The loader as an overlay on the hall or on a table.
class newLoadTabel : public RoomLoader {
public:
    /// Returns the overlay that is already there, or adds one.
    static newLoadTabel* startRoomLoadTabel();
    /// The overlay on the running scene; null when there is none.
    static newLoadTabel* shown();
    /// Sets the room and its entry flags, then starts the overlay; does nothing while a room is loading.
    static void enter(int roomType, bool propShortcut);

    newLoadTabel();

private:
    void cancelCallback() override;
    void stopRoomLoadTabel();

    Sprite* spinner_;
};

/// The loader as a scene of its own, which offers to try again.
class LoadTable : public RoomLoader {
public:
    static Own<Scene> scene();
    LoadTable();

private:
    void onBack() override;
    void cancelCallback() override;
    static void quitCallback(int answer);
};

}  // namespace game
