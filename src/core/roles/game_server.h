#pragma once
/// The game-server client as the player-state store calls it: the login and the request routines, each a timed
/// routine that the caller starts on its own component and does not wait for. The client itself lives with the
/// online services and writes the replies back into the store.
#include <string>

#include "core/player/pending_request.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace core {

class GameServer : public engine::Component {
  public:
    /// False while a login runs; true once a login reply was handled (an empty one included), or when the
    /// start-up finds no usable connection and sets it itself. The start gate waits for it. It belongs to the run,
    /// not to one client, and is cleared when the scene ends.
    static inline bool IsLoggedIn = false;

    /// The parts of a built-in avatar's address: protocol + "://" + host + "/" + avatarUrl + "/" + file; the host
    /// (with its path prefix) is a setting.
    std::string protocol = "https";
    std::string host;
    std::string avatarUrl = "images/avatar";

    /// Clears IsLoggedIn and marks the store connected when it starts, then sends the login with the player's own
    /// profile; once the reply is handled it sets IsLoggedIn and runs the parts of `request` that are not "none".
    /// The arguments are, in the client's order: level, target, lot, transactionID, leaderboard, socialNetNew,
    /// userIdNew, sig, targets, give_target, action, wheel_target.
    virtual engine::Routine Login(PendingRequest request) = 0;
    virtual engine::Routine UpdateData(int level, int stars, int points, bool synchronization) = 0;
    virtual engine::Routine SelectData(int level) = 0;
    virtual engine::Routine GoldData(std::string target, std::string lot, std::string transactionID,
                                     std::string sig) = 0;
    virtual engine::Routine GiveData(std::string target) = 0;
    virtual engine::Routine UseData(std::string targets) = 0;
    virtual engine::Routine WheelData(std::string target) = 0;
    virtual engine::Routine LeaderbordData() = 0;
    virtual engine::Routine OptionsData(int tutorial, int story) = 0;
    virtual engine::Routine ActionTimer() = 0;
    virtual engine::Routine MinVersion() = 0;
};

}  // namespace core
