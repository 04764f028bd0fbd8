/*
 * Steps the game before the player acts, so taps meet that frame's state.
 */
#include "HeadlessHost.h"

#include "game/GameSession.h"

void HeadlessHost::Frame() {
    game_.Step(dt_);
    if (autoplay_) player_.Play(game_.engine());
    ++frames_;
}
