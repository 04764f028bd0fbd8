/*
 * Has each nail-art session play the guest's PlayNailArt member function.
 */
#include "salon/NailArtServer.h"

#include "salon/Tourist.h"

namespace Vexel {

NailArtServer::GuestPlay NailArtServer::WhileServed() const { return &Tourist::PlayNailArt; }

}  // namespace Vexel
