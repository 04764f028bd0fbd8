#pragma once
#include <any>
#include <map>
#include <string>
#include <utility>

namespace Vexel {

// Payload of one notification: a label naming what `obj` is, and the thing concerned (a guest,
// a configuration row, a saved record, a boxed number or date), or none.
struct NotifyBody {
    NotifyBody(std::string key_, std::any obj_) : key(std::move(key_)), obj(std::move(obj_)) {}

    std::pair<std::string, std::any> GetMsg() const { return {key, obj}; }
    std::map<std::string, std::any> Msg() const { return {{key, obj}}; }

    std::string key;
    std::any obj;
};

}  // namespace Vexel
