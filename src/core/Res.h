#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Resources.h"

namespace Vexel {

// The shared art and sound of many windows and scene objects, on the packaged object
// "Prefabs/Resources" that lives under the start-up object for the whole run.
class Res : public platform::Component {
public:
    enum class RESTYPE { AudioClips = 0, Hairs = 1, Products = 2, EmployeeHeads = 3, Mail = 4, Perfume = 5, Spices = 6, Custom = 7 };
    using SpriteList = std::vector<std::shared_ptr<const platform::Sprite>>;

    static Res* Instance() { return instance_; }

    std::shared_ptr<const platform::Material> Gray;
    std::vector<std::shared_ptr<const platform::AudioClip>> AudioClips;
    SpriteList Hairs;
    SpriteList Products;
    SpriteList EmployeeHeads;
    SpriteList Mail;
    SpriteList Perfume;
    SpriteList Spices;
    SpriteList Custom;
    std::shared_ptr<const platform::Sprite> bigSilver;
    std::shared_ptr<const platform::Sprite> bigGold;

    // The first sprite of a named array whose name matches exactly; none for the audio clips and
    // hairstyle icons. A type above Custom is an argument-out-of-range error.
    std::shared_ptr<const platform::Sprite> GetSpriteByName(std::string_view _name, RESTYPE _type) const;
    // Element `_idx` of the spice or perfume pictures; none for the audio clips, hairstyles, products,
    // portraits and mail; Custom and above are an argument-out-of-range error, as is an index outside the array.
    std::shared_ptr<const platform::Sprite> GetSpriteByIdx(int _idx, RESTYPE _type) const;

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Res* instance_ = nullptr;
};

}  // namespace Vexel
