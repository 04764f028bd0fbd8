/*
 * Binds the JSON member names of the advert boost table to the struct's members, so that JsonTable
 * can fill a row by name.
 */
#include "core/config/Advertising.h"

namespace Vexel {

std::span<const RowField<Advertising>> Advertising::Fields() {
    // Static because the returned span only points at the array, which has to outlive the call.
    static const RowField<Advertising> fields[] = {
        {"ID", &Advertising::ID},
        {"Group", &Advertising::Group},
        {"Name", &Advertising::Name},
        {"Level", &Advertising::Level},
        {"Description1", &Advertising::Description1},
        {"Description2", &Advertising::Description2},
        {"Description3", &Advertising::Description3},
        {"Percent", &Advertising::Percent},
        {"Rate", &Advertising::Rate},
        {"WorkTime", &Advertising::WorkTime},
        {"AddTime", &Advertising::AddTime},
        {"LvUpdate", &Advertising::LvUpdate},
        {"Image", &Advertising::Image},
        {"Background", &Advertising::Background},
    };
    return fields;
}

}  // namespace Vexel
