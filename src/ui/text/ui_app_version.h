// A label with the version of the build, such as "prod_1.2.0".
#pragma once

#include "engine/core/scene_object.h"

class Label;

class UIAppVersion : public Component {
public:
    static void Describe(Fields<UIAppVersion>& fields);

private:
    void OnStart() override;

    Ref<Label> _txt;
};
