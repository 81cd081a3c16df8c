// A component that writes its hooks into a diary and can be told to do something in any of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/game.h"

class Probe : public Component {
public:
    static inline std::vector<std::string> diary;
    /// By diary entry, such as "A enable".
    static inline std::map<std::string, std::function<void(Probe&)>> script;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        diary.push_back(GetObject().Name() + " " + hook);
        if (auto step = script.extract(diary.back())) step.mapped()(*this);
    }
};

class ProbeTest : public GameTest {
protected:
    ProbeTest() { RegisterComponents<Probe>(); }

    static Ref<Probe> Make(std::string name, Ref<Transform> parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
    static std::vector<std::string> TakeDiary() { return std::exchange(Probe::diary, {}); }
};
