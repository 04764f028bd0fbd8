#pragma once
#include <span>
#include <string_view>

#include "CheckKinds.h"

namespace Vexel::datacheck {

// Checks that tie several fields or tables together the way the game reads them.

// Customer groups of the special guests' scheduling rows.
bool IsSchedulingGroup(int64_t group);
// An ordinary guest group whose appointments can be shown with their picture.
Ref AppointmentCustomer();
// A customer group that can sit in the chairs.
Ref OrdinaryCustomer();
// A letter that is kept once received, so a claim on it can be met.
Ref KeptLetter();
// Goods a letter can ask for: a product with a level-1 row, or a special item.
Ref ClaimableProduct();

Check FirstChairIsTheTutorials();
Check EveryLevelButTheLastHasAPrice();
Check ProductionLinesMakeProducts();
Check HairstyleGroups();
Check TutorialHairstyles();
RowRule CustomerSkillValues();
Check AFreshGameHasAGuest();
Check OnePostman();
Check PromotionLevels();
Check AchievementTiersAscend();
RowRule AchievementLevelGroup();
Check CompletionTaskIsLast();
Check FiveTasksOnDayOne();
Check FixedMainTasks();
RowRule MainTaskGoal();
Check CommentSetsResolve();
Check BoostLevels();
Check SpecialItemsExist();
Check LuckyBagLevels();
Check CodeTextKeys();
Check DialogCommas();
// The text columns of the Language table.
std::span<const std::string_view> LanguageColumns();

}  // namespace Vexel::datacheck
