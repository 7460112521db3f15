/*
 * Loads assets and templates from JSON put into test files, and checks the objects that come out
 * or the errors raised. ENGINE_FIELDS and ENGINE_REGISTER let that JSON fill and name the types
 * below; LoadAsset and Template then turn a file into a shared config or a fresh object, while
 * CheckAssets returns its errors as a list instead of throwing. The fixture's chest.json and
 * theme.json serve several tests, which lay styles, overrides and further templates over them.
 * Instances of one template are made repeatedly, because a later one is filled by another route
 * than the first.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/AssetCheck.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The gap between 1 and 5 matters: it leaves 2 as a number that the check must refuse, while 5 and
// "Gold" must both read as the same value.
enum class Metal { Iron = 1, Gold = 5 };
ENGINE_ENUM(Metal, Iron, Gold)

struct Charm : Object {
    int power = 0;
    ENGINE_FIELDS(Charm, power)
};

// Lists only its own field, yet JSON for a FireCharm may set `power` too, since the fields of
// Charm are read along with it. The registration below is what lets "type" name it inside a list
// of Charm.
struct FireCharm : Charm {
    float heat = 1;
    ENGINE_FIELDS(FireCharm, heat)
};
ENGINE_REGISTER(FireCharm)

class Chest;

struct ChestConfig : Asset {
    // Sees the fields after they are read, so it can judge their values. What it throws is
    // reported against the top of the file, as "(top): coins must not be negative", and not
    // against the field.
    void WhenLoaded() override {
        if (coins < 0) {
            throw Error("coins must not be negative");
        }
    }

    int coins = 0;
    Metal metal = Metal::Iron;
    // Two configs may point at each other through this link, so loading has to hand out a config
    // that is still being read rather than start it again.
    OptionalRef<ChestConfig> next;
    OptionalTemplate<Chest> view;
    std::vector<std::shared_ptr<Charm>> charms;
    ENGINE_FIELDS(ChestConfig, coins, metal, next, view, charms)
};

/// A record of plain fields alone, which a template's later instances copy.
struct Slot {
    std::string name;
    int size = 1;
    ENGINE_FIELDS(Slot, name, size)
};

/// A record with a link, which each instance reads for itself.
struct Hinge {
    Ref<Transform> at;
    int turns = 0;
    ENGINE_FIELDS(Hinge, at, turns)
};

static_assert(IsPlainValue<std::vector<Slot>>);
static_assert(!IsPlainValue<std::vector<Hinge>>);
static_assert(!IsPlainValue<Slot>);  // read over a value, it keeps what the JSON leaves out

class Chest : public Component {
public:
    // Fill and Empty are registered with the class below, which is what lets an event in JSON call
    // them by name. An unregistered name such as "Jump" is an error.
    void Fill(int amount) { coins += amount; }
    void Empty() { coins = 0; }

    // A plain Ref is a required link: JSON that leaves it out fails with "the link 'lid' is
    // required". The optional kind next to it may stay empty.
    Ref<Transform> lid;
    OptionalRef<ChestConfig> config;
    int coins = 0;
    std::vector<std::string> labels;
    std::vector<Slot> slots;
    std::vector<Hinge> hinges;
    Event<> opened;
    ENGINE_FIELDS(Chest, lid, config, coins, labels, slots, hinges, opened)
};
ENGINE_REGISTER(ChestConfig)
ENGINE_REGISTER(Chest, &Chest::Fill, &Chest::Empty)

/// An interface, which is no `Object`: a link to it reaches the component through a cross cast.
struct ILock {
    virtual ~ILock() = default;
    virtual int Pins() const = 0;
};

class Padlock : public Component, public ILock {
public:
    int Pins() const override { return pins; }

    // The default shows up in tests: an empty "Padlock": {} must give 3 pins, which tells it from
    // a lock that states 5.
    int pins = 3;
    ENGINE_FIELDS(Padlock, pins)
};

class Latch : public Component {
public:
    Ref<ILock> lock;
    std::vector<Ref<ILock>> spares;
    OptionalRef<Padlock> padlock;
    ENGINE_FIELDS(Latch, lock, spares, padlock)
};
ENGINE_REGISTER(Padlock)
ENGINE_REGISTER(Latch)

class Assets : public support::EngineTest {
protected:
    Assets() {
        // The lid is linked by bare name although it lies two levels down, and the config is
        // written in place, without a "type", since the field already fixes its class.
        AddFile("chest.json",
                R"({"name": "Chest", "Chest": {"lid": "Lid", "coins": 1, "config": {"coins": 3}},
                                  "children": [{"name": "Body", "children": [{"name": "Lid"}]}]})");
        AddFile("theme.json", R"({"Rich": {"Chest": {"coins": 100}}, "Big": {"scale": 2}})");
    }
};

TEST_F(Assets, AConfigIsLoadedOnceAndMayBePolymorphicAndCircular) {
    AddFile("a.json", R"({"type": "ChestConfig", "metal": "Gold", "next": "b.json", "view": "chest.json",
                          "charms": [{"type": "FireCharm", "power": 2, "heat": 0.5}]})");
    AddFile("b.json", R"({"type": "ChestConfig", "metal": 5, "next": "a.json"})");
    const Ref<ChestConfig> a = LoadAsset<ChestConfig>("a.json");
    // Equality of the links proves that a.json was loaded once: a second load would give another
    // object with the same values.
    EXPECT_EQ(a->next->next, a);
    EXPECT_EQ(a->next->metal, Metal::Gold);
    EXPECT_EQ(a->view->coins, 1);

    // Cloning through a Charm reference must still copy the whole FireCharm. Changing the source
    // afterwards shows that the copy holds its own `power`.
    const std::shared_ptr<Charm> copy = Clone(*a->charms.at(0));
    a->charms[0]->power = 9;
    EXPECT_EQ(copy->power, 2);
    EXPECT_EQ(dynamic_cast<FireCharm&>(*copy).heat, 0.5f);
}

TEST_F(Assets, EachInstanceLinksToItsOwnPartsAndSharesTheConfig) {
    // The room has a "Lid" of its own, placed first, to show that a chest's link is looked up
    // among its own parts and not across the whole scene. "Chest": null takes the component away
    // from that one instance.
    const Ref<SceneObject> room = Spawn(R"({"children": [{"name": "Lid"},
        {"name": "Plain", "template": "chest.json"},
        {"name": "Rich", "template": "chest.json", "style": ["Rich", "Big"], "overrides": {"Lid": {"active": false}}},
        {"name": "Bare", "template": "chest.json", "Chest": null}]})");
    const Ref<Chest> plain = room->Find("Plain")->Get<Chest>();
    const Ref<Chest> rich = room->Find("Rich")->Get<Chest>();
    EXPECT_EQ(plain->lid->Owner().Path(), "/Plain/Body/Lid");
    EXPECT_TRUE(plain->lid->Owner().IsActive());
    EXPECT_FALSE(rich->lid->Owner().IsActive());
    EXPECT_EQ(rich->coins, 100);
    // The style "Big" scales the chest's top object by 2, and the lid, which sets no scale itself,
    // reads that 2 through its parents.
    EXPECT_EQ(rich->lid->Scale(), Vec3(2));
    EXPECT_EQ(rich->config, plain->config);
    EXPECT_FALSE(room->Find("Bare")->Get<Chest>());
}

// A template's later instances read their values from where the first one found them, and copy the plain
// ones from what it read.
TEST_F(Assets, EveryInstanceOfATemplateReadsItsOwnValuesAndLinks) {
    // Values come from three layers: chest.json gives the lid and the config, the style raises the
    // coins from 1 to 100, and this file adds the event and the lists.
    AddFile("rich.json", R"({"template": "chest.json", "style": "Rich",
                             "Chest": {"opened": ["Empty"], "labels": ["gold", "gems"],
                                       "slots": [{"name": "left"}, {"name": "right", "size": 2}],
                                       "hinges": [{"at": "Lid", "turns": 2}]}})");
    const Template<Chest> rich("rich.json");
    const Ref<Chest> chests[] = {rich.Instantiate(), rich.Instantiate(), rich.Instantiate()};
    for (const Ref<Chest>& chest : chests) {
        EXPECT_EQ(chest->coins, 100);
        // Lid, Body, chest: two steps up must reach this very instance. A link copied from the
        // first instance would end at the first chest instead.
        EXPECT_EQ(chest->lid->Owner().Parent()->Parent(), &chest->Owner());
        EXPECT_EQ(chest->config, chests[0]->config);
        EXPECT_EQ(chest->hinges.at(0).at, chest->lid);
        EXPECT_EQ(chest->hinges.at(0).turns, 2);
    }
    // Changes one instance through its event and another through its lists. If the template shared
    // or kept what an instance holds, the neighbours or the instance made afterwards would show 0
    // coins, "lead" or size 5.
    chests[2]->opened.Raise();
    chests[0]->labels.at(0) = "lead";
    chests[0]->slots.at(1).size = 5;
    EXPECT_EQ(chests[1]->coins, 100);
    EXPECT_EQ(chests[2]->coins, 0);
    const Ref<Chest> later = rich.Instantiate();
    EXPECT_EQ(later->coins, 100);
    EXPECT_EQ(later->labels, (std::vector<std::string>{"gold", "gems"}));
    ASSERT_EQ(later->slots.size(), 2u);
    EXPECT_EQ(later->slots[0].name, "left");
    // The first slot gives no size, so it must keep the default 1 in a copied list as well.
    EXPECT_EQ(later->slots[0].size, 1);
    EXPECT_EQ(later->slots[1].size, 2);
    EXPECT_EQ(later->hinges.at(0).at, later->lid);

    AddFile("broken.json", R"({"Chest": {"lid": ".", "coins": 1, "coin": 2}})");
    // The second attempt guards against a first one that fails halfway and leaves something behind
    // that lets the next pass or changes its message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { Template<Chest>("broken.json").Instantiate(); },
                    ThrowsMessage<LoadError>(HasSubstr("Chest.coin: unknown field")));
    }
}

TEST_F(Assets, EveryInstanceLinksToTheInterfacesOfItsOwnParts) {
    AddFile("gate.json", R"({"Latch": {"lock": "Front", "spares": ["Back", "Front"], "padlock": "Back"},
                             "children": [{"name": "Front", "Padlock": {"pins": 5}},
                                          {"name": "Back", "Padlock": {}}]})");
    const Template<Latch> gate("gate.json");
    // Repeated so that instances after the first are covered too; the interface links must then
    // reach the new padlocks, in the order the JSON lists them.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Ref<Latch> latch = gate.Instantiate();
        const Ref<Padlock> front = latch->Owner().Find("Front")->Get<Padlock>();
        const Ref<Padlock> back = latch->Owner().Find("Back")->Get<Padlock>();
        EXPECT_EQ(latch->lock, front);
        EXPECT_EQ(latch->lock->Pins(), 5);
        ASSERT_EQ(latch->spares.size(), 2u);
        EXPECT_EQ(latch->spares[0], back);
        EXPECT_EQ(latch->spares[0]->Pins(), 3);
        EXPECT_EQ(latch->spares[1], front);
        EXPECT_EQ(latch->padlock, back);
    }
}

// The part of the top object that a template's instance stands for is found once for each class asked for.
TEST_F(Assets, EveryInstanceIsThePartOfItsTopThatItsTemplateAsksFor) {
    // "." links to the object that holds the component, so the latch finds the Padlock beside it.
    AddFile("door.json", R"({"Padlock": {"pins": 4}, "Latch": {"lock": "."}})");
    // One file is asked for as a Latch, as a Padlock and as the bare object. The answer for one
    // class must not be given for another, in the first round or the later ones.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Ref<Latch> latch = Template<Latch>("door.json").Instantiate();
        const Ref<Padlock> padlock = Template<Padlock>("door.json").Instantiate();
        const Ref<SceneObject> top = Template<>("door.json").Instantiate();
        ASSERT_TRUE(latch && padlock && top);
        EXPECT_EQ(latch->lock, latch->Owner().Get<Padlock>());
        EXPECT_EQ(padlock->Pins(), 4);
        EXPECT_TRUE(top->Get<Latch>());
        EXPECT_NE(&latch->Owner(), &padlock->Owner());
    }
}

TEST_F(Assets, AnEventCallsWhatItIsBoundTo) {
    // Three ways to name a call: a bare method, a component's method with an argument, and a
    // method on an object found by path.
    const Ref<Chest> chest = Spawn<Chest>(R"({"template": "chest.json", "Chest": {"opened":
        ["Empty", {"call": "Chest.Fill", "with": 5}, {"call": "Body/Lid.SetActive", "with": false}]}})");
    chest->opened.Raise();
    // The order shows in the sum: the chest starts with 1, Empty makes it 0 and Fill makes it 5.
    // Fill alone would give 6, and the reverse order 0.
    EXPECT_EQ(chest->coins, 5);
    EXPECT_FALSE(chest->lid->Owner().IsActive());
}

TEST_F(Assets, TheCheckReportsEveryErrorWithItsFileAndPath) {
    // Each pair holds a file's text and the start of the message expected after its name. A file
    // is named by its place in the list, so the first is 0.json.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": )", "parse error at line 1"},
        {R"({"type": "Nope"})", "type: unknown type 'Nope'"},
        {R"({"type": "ChestConfig", "coin": 1})", "coin: unknown field"},
        {R"({"type": "ChestConfig", "coins": 1.5})", "coins: expected a whole number"},
        {R"({"type": "ChestConfig", "coins": 1, "coins": 2})", "coins: given twice"},
        {R"({"type": "ChestConfig", "coins": -1})", "(top): coins must not be negative"},
        {R"({"type": "ChestConfig", "metal": "Tin"})", "metal: 'Tin' is no Metal"},
        {R"({"type": "ChestConfig", "metal": 2})", "metal: '2' is no Metal"},
        {R"({"type": "ChestConfig", "next": "gone.json"})", "next: there is no file 'gone.json'"},
        {R"({"type": "ChestConfig", "next": "Lid"})", "next: only scenes and templates"},
        {R"({"type": "ChestConfig", "view": "empty.json"})", "view: empty.json: the top object has no Chest"},
        {R"({"type": "ChestConfig", "charms": [{"type": "ChestConfig"}]})",
         "charms[0]: a ChestConfig is no Charm"},
        {R"({"children": [{"Chest": {}}]})", "children[0].Chest: the link 'lid' is required"},
        {R"({"Chest": {"lid": "Nowhere"}})", "Chest.lid: there is no object 'Nowhere'"},
        {R"({"Chest": {"lid": "X"}, "children": [{"name": "X"}, {"name": "X"}]})",
         "Chest.lid: more than one"},
        {R"({"Chest": {"lid": ".", "opened": ["Jump"]}})", "Chest.opened[0]: found no registered method"},
        {R"({"ChestConfig": {}})", "ChestConfig: this type is no component"},
        {R"({"style": "Odd"})", "style: there is no style 'Odd'"},
        {R"({"rect": {"anchor": "middle"}})", "rect.anchor: there is no anchor"},
        {R"({"template": "chest.json", "overrides": {"Key": {}}})", "overrides.Key: there is no such object"},
        {R"({"children": [{"template": "loop.json"}]})", ""},
    };
    // The exact count below holds only if the check looks at no other files than those this test
    // and its fixture add.
    files->ListOnlyAdded();
    AddFile("empty.json", "{}");
    AddFile("loop.json", R"({"template": "loop.json"})");
    for (size_t i = 0; i < std::size(cases); ++i) {
        AddFile(std::to_string(i) + ".json", cases[i].first);
    }
    AddFile("settings/scenes.json", "[]");

    const std::vector<std::string> errors = CheckAssets();
    // Files without a mistake, such as chest.json and empty.json, must add nothing. The last case
    // and the loop.json it uses account for one error between them.
    EXPECT_EQ(errors.size(), std::size(cases));
    // Stops one short, because the last case has no text of its own to look for; the line after
    // the loop covers it.
    for (size_t i = 0; i + 1 < std::size(cases); ++i) {
        EXPECT_THAT(errors,
                    testing::Contains(testing::StartsWith(std::to_string(i) + ".json: " + cases[i].second)));
    }
    EXPECT_THAT(errors, testing::Contains(HasSubstr("loop.json: (top): nested too deeply")));
}

struct Purse {
    int coins = 7;
    std::optional<float> luck;
    OrderedMap<Metal, std::vector<Metal>> bars;
    ENGINE_FIELDS(Purse, coins, luck, bars)
};

TEST_F(Assets, ASavedRecordSkipsWhatItDoesNotKnow) {
    const auto read = [](const char* text) {
        return ToJson(FromJsonText<Purse>(text, "save", ReadMode::Lenient)).Dump();
    };
    // Lenient reading drops "new", lets null leave the default 7, and keeps the unknown Metal 9 as
    // a number, so that saving writes it back. An empty `luck` is left out of the text.
    EXPECT_EQ(read(R"({"new": 1, "coins": null, "bars": {"Gold": [1, 9]}})"),
              R"({"coins":7,"bars":{"Gold":[1,9]}})");
    EXPECT_EQ(read(R"({"luck": 0.1})"), R"({"coins":7,"luck":0.1,"bars":{}})");
    // 3000000000 is above the largest int, 2147483647. Lenient reading without a list for faults
    // still throws here.
    EXPECT_THAT([&] { read(R"({"coins": 3000000000})"); },
                ThrowsMessage<LoadError>(HasSubstr("save: coins: ")));
}

}  // namespace
