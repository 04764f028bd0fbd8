/*
 * Carries out one debug command and turns its result into a message. Run hands the command to
 * RunCommand, whose switch calls a helper here or passes it on to the goods, levels or openers
 * class. A command reports success by returning its text and a refusal by throwing DebugRefused;
 * Run catches that type, logs either case and returns it as a DebugOutcome. A command must
 * therefore finish its checks before its first change, because a refusal is reported as nothing
 * changed.
 */
#include "ui/DebugCommands.h"

#include <stdexcept>

#include "core/BeanManager.h"
#include "core/links/HudLink.h"
#include "platform/Log.h"
#include "ui/DebugChecks.h"
#include "ui/DebugGoods.h"
#include "ui/DebugLevels.h"
#include "ui/DebugOpeners.h"

namespace Vexel {
namespace {

constexpr int IconsPerFlight = 10;

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "+" + std::to_string(...) when optimising.
std::string Signed(int64_t amount) {
    // std::to_string writes its own minus sign, so just zero and positive amounts get a prefix: 5
    // becomes +5, 0 becomes +0 and -3 stays -3.
    std::string text = amount >= 0 ? "+" : "";
    text += std::to_string(amount);
    return text;
}

// Val silver, Group prestige and ID gold, added together or not at all; a negative amount takes
// from a balance that covers it.
std::string AddCurrency(const DebugInputs& inputs, const DebugCommands::Row& row) {
    // The three fields are amounts here, not a group or an id. They are read with Whole instead of
    // Amount because zero and negative numbers are allowed; a field left empty adds 0.
    const int64_t silver = DebugChecks::Whole(inputs.Val, "Val");
    const int64_t prestige = DebugChecks::Whole(inputs.Group, "Group");
    const int64_t gold = DebugChecks::Whole(inputs.ID, "ID");
    BeanManager& beans = *BeanManager::Instance();
    const struct {
        const char* name;
        int64_t amount;
        int64_t balance;
    } changes[] = {{"silver", silver, beans.GetPlayerSilver()},
                   {"prestige", prestige, beans.GetPlayerPrestige()},
                   {"gold", gold, beans.GetPlayerGold()}};
    // The three balances are tested before the first addition, so one short balance refuses the
    // whole command. With 50 gold, -50 passes and leaves 0, while -80 would give -30 and is
    // refused.
    for (const auto& change : changes) {
        // The balance is never negative, so the sum cannot overflow for a negative amount.
        if (change.amount < 0 && change.balance + change.amount < 0) {
            throw DebugRefused(std::string("there is only ") + std::to_string(change.balance) + " " + change.name +
                               " for " + Signed(change.amount));
        }
    }
    // The three additions must stay inside this one call to count as a single change.
    beans.Atomically([&] {
        beans.AddPlayerSilver(silver);
        beans.AddPlayerPrestige(prestige);
        beans.AddPlayerGold(gold);
    });
    const std::pair<HudLink::Currency, int64_t> flights[] = {
        {HudLink::Currency::Silver, silver}, {HudLink::Currency::Prestige, prestige}, {HudLink::Currency::Gold, gold}};
    for (const auto& [currency, amount] : flights) {
        // Only a gain sends icons; a zero or negative amount shows up in the message alone.
        if (amount > 0) HudLink::Get().FlyIcon(currency, row.world, std::to_string(amount), IconsPerFlight);
    }
    return "silver " + Signed(silver) + ", prestige " + Signed(prestige) + ", gold " + Signed(gold);
}

// A postman letter drawn for the pocket text of the value field, shown in the row.
std::string DrawLetter(const DebugInputs& inputs, const DebugCommands::Row& row) {
    // Written before the draw, so an earlier letter's text does not stay in the label when no
    // letter is drawn. The callback may be unset, and calling an empty std::function throws.
    if (row.showText) row.showText("");
    const Letter* letter = BeanManager::Instance()->RandomLetter(inputs.Str);
    // Returned, not thrown, so a draw without a result counts as done.
    if (!letter) return "no letter drawn for \"" + inputs.Str + "\"";
    const std::string text = letter->Name + " - " + letter->ProductClaim1 + " - " + letter->ProductClaim2;
    if (row.showText) row.showText(text);
    return "letter drawn: " + text;
}

std::string RunCommand(DEBUGENUM command, const DebugInputs& inputs, const DebugCommands::Row& row) {
    using Kind = DebugLevels::Kind;
    using Stock = DebugGoods::Stock;
    switch (command) {
        case DEBUGENUM::Currency: return AddCurrency(inputs, row);
        case DEBUGENUM::Adron: return DebugLevels::Set(Kind::Adorn, inputs);
        case DEBUGENUM::Item: return DebugGoods::AddToBag(inputs);
        case DEBUGENUM::Pary: return DebugOpeners::Pary();
        case DEBUGENUM::TherapeuticCentre: return DebugOpeners::TherapeuticCentre();
        case DEBUGENUM::MiniBig: return DebugOpeners::MiniBig();
        case DEBUGENUM::Produce: return DebugOpeners::Produce();
        case DEBUGENUM::Employee: return DebugLevels::Set(Kind::Employee, inputs);
        case DEBUGENUM::RandomLetter: return DrawLetter(inputs, row);
        case DEBUGENUM::PostMan: return DebugOpeners::PostMan();
        case DEBUGENUM::MailBox: return DebugOpeners::MailBox();
        case DEBUGENUM::Hair: return DebugLevels::Set(Kind::Hair, inputs);
        case DEBUGENUM::AllHair: return DebugLevels::SetAllToOne(Kind::Hair);
        case DEBUGENUM::AllAdron: return DebugLevels::SetAllToOne(Kind::Adorn);
        case DEBUGENUM::AllEmployee: return DebugLevels::SetAllToOne(Kind::Employee);
        case DEBUGENUM::Letter: return DebugGoods::ReceiveLetter(inputs);
        case DEBUGENUM::AllItem: return DebugGoods::AddEveryProduct(inputs);
        case DEBUGENUM::AllLetter: return DebugGoods::ReceiveEveryLetter();
        case DEBUGENUM::Spices: return DebugGoods::AddStock(Stock::Spices, inputs);
        case DEBUGENUM::AllSpices: return DebugGoods::AddEveryStock(Stock::Spices, inputs);
        case DEBUGENUM::Perfume: return DebugGoods::AddStock(Stock::Perfume, inputs);
        case DEBUGENUM::AllPerfume: return DebugGoods::AddEveryStock(Stock::Perfume, inputs);
    }
    // Reached when no case returned. std::out_of_range is not a DebugRefused, so Run lets it pass
    // to its caller without an outcome.
    throw std::out_of_range("no debug command " + std::to_string(int32_t(command)));
}

}  // namespace

DebugOutcome DebugCommands::Run(DEBUGENUM command, const DebugInputs& inputs, const Row& row) {
    const std::string name = NameOf(command).value_or(std::to_string(int32_t(command)));
    try {
        const std::string message = name + ": " + RunCommand(command, inputs, row);
        platform::Log::Info(message);
        return {true, message};
    } catch (const DebugRefused& refused) {
        const std::string message = name + " refused: " + refused.what();
        platform::Log::Warning(message);
        return {false, message};
    }
}

}  // namespace Vexel
