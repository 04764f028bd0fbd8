/*
 * Fills the given component registry with the classes of the salon floor, each under a text name
 * equal to its class name. The header says scene and template data use these types, so the strings
 * act as keys to that data and have to change together with it.
 */
#include "salon/SalonComponents.h"

#include "platform/ComponentRegistry.h"
#include "salon/AbstractCharacter.h"
#include "salon/ChoosehairBubble.h"
#include "salon/GameContext.h"
#include "salon/GuestQueue.h"
#include "salon/HaircutProgressbar.h"
#include "salon/HaircutServer.h"
#include "salon/MeiRongServer.h"
#include "salon/NailArtServer.h"
#include "salon/PathAgent.h"
#include "salon/SPAServer.h"
#include "salon/Server.h"
#include "salon/ServerBubble.h"
#include "salon/Service.h"
#include "salon/SpineCharacter.h"
#include "salon/SpineService.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "salon/zuliaoServer.h"

namespace Vexel {

void RegisterSalonComponents(platform::ComponentRegistry& registry) {
    registry.Register<AbstractCharacter>("AbstractCharacter");
    registry.Register<PathAgent>("PathAgent");
    registry.Register<SpineCharacter>("SpineCharacter");
    registry.Register<GameContext>("GameContext");
    registry.Register<GuestQueue>("GuestQueue");
    // Registered in its own right beside the station kinds, because its OnUpdate has a plain
    // hand-over that works once IsNoContentServer is false.
    registry.Register<Server>("Server");
    registry.Register<Service>("Service");
    registry.Register<SpineService>("SpineService");
    registry.Register<ServerBubble>("ServerBubble");
    registry.Register<HaircutServer>("HaircutServer");
    registry.Register<HaircutProgressbar>("HaircutProgressbar");
    registry.Register<ChoosehairBubble>("ChoosehairBubble");
    registry.Register<SPAServer>("SPAServer");
    registry.Register<MeiRongServer>("MeiRongServer");
    registry.Register<NailArtServer>("NailArtServer");
    // The key keeps the lower-case first letter of the class name.
    registry.Register<zuliaoServer>("zuliaoServer");
    registry.Register<Tourist>("Tourist");
    registry.Register<TouristsManager>("TouristsManager");
}

}  // namespace Vexel
