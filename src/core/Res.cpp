/*
 * Loads the game's shared sprites, clips and one material from named fields, then hands out
 * sprites by name or by position. Both lookups first pick a list from the kind, so LoadFields has
 * to run before they can find anything. Some kinds give null, and a kind that a lookup does not
 * list throws std::out_of_range.
 */
#include "core/Res.h"

#include <stdexcept>
#include <string>

#include "platform/FieldReader.h"

namespace Vexel {
namespace {
[[noreturn]] void OutOfRange(Res::RESTYPE type) {
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter '_type')\nActual value was " +
                            std::to_string(int(type)) + ".");
}
}  // namespace

// Each text is the key under which the reader looks for the field, so it must match the stored
// data.
void Res::LoadFields(platform::FieldReader& fields) {
    fields.ReadMaterial("Gray", Gray);
    fields.ReadClips("AudioClips", AudioClips);
    fields.ReadSprites("Hairs", Hairs);
    fields.ReadSprites("Products", Products);
    fields.ReadSprites("EmployeeHeads", EmployeeHeads);
    fields.ReadSprites("Mail", Mail);
    fields.ReadSprites("Perfume", Perfume);
    fields.ReadSprites("Spices", Spices);
    fields.ReadSprites("Custom", Custom);
    fields.ReadSprite("bigSilver", bigSilver);
    fields.ReadSprite("bigGold", bigGold);
}

std::shared_ptr<const platform::Sprite> Res::GetSpriteByName(std::string_view _name, RESTYPE _type) const {
    const SpriteList* list = nullptr;
    switch (_type) {
        // AudioClips holds clips, not sprites; both kinds give null whatever the name.
        case RESTYPE::AudioClips:
        case RESTYPE::Hairs: return nullptr;
        case RESTYPE::Products: list = &Products; break;
        case RESTYPE::EmployeeHeads: list = &EmployeeHeads; break;
        case RESTYPE::Mail: list = &Mail; break;
        case RESTYPE::Perfume: list = &Perfume; break;
        case RESTYPE::Spices: list = &Spices; break;
        case RESTYPE::Custom: list = &Custom; break;
        // Throws, so the list pointer is set once the switch is left.
        default: OutOfRange(_type);
    }
    for (auto& sprite : *list) {
        // Empty slots are skipped, and the first of several sprites with the same name wins.
        if (sprite && sprite->name == _name) return sprite;
    }
    return nullptr;
}

std::shared_ptr<const platform::Sprite> Res::GetSpriteByIdx(int _idx, RESTYPE _type) const {
    const SpriteList* list = nullptr;
    switch (_type) {
        case RESTYPE::Spices: list = &Spices; break;
        case RESTYPE::Perfume: list = &Perfume; break;
        case RESTYPE::AudioClips:
        case RESTYPE::Hairs:
        case RESTYPE::Products:
        case RESTYPE::EmployeeHeads:
        // For these five kinds the index is not even checked.
        case RESTYPE::Mail: return nullptr;
        default: OutOfRange(_type);
    }
    // With 5 sprites, 0 to 4 pass and 5 throws; an empty list refuses every index.
    if (_idx < 0 || size_t(_idx) >= list->size()) {
        throw std::out_of_range("Index was outside the bounds of the array: " + std::to_string(_idx));
    }
    return (*list)[size_t(_idx)];
}

}  // namespace Vexel
