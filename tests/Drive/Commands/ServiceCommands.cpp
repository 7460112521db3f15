// Commands about the saves, the log and the outside services.

#include <iostream>

#include "Drive/Command.h"
#include "Drive/Sight.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/LocalServices/ServiceFaults.h"

namespace drive {
namespace {

// Shared by "fail" and "mend". The name must be that of an enumerator, such as AdStart.
platform::ServiceStep Step(Arguments& words) {
    const std::string name = words.Text();
    if (const auto step = engine::ParseEnum<platform::ServiceStep>(name)) {
        return *step;
    }
    throw Failure("No service has a step " + name);
}

const Command Record("record", [](Driver& driver, Arguments& words) {
    std::cout << driver.Record(words.Text()) << std::endl;
});

const Command ExpectRecord("expect-record", [](Driver& driver, Arguments& words) {
    const std::string record = driver.Record(words.Text());
    // A part of the record is enough, so a script can check one field of a long record.
    if (record.find(words.Text()) == std::string::npos) {
        throw Failure("The record reads: " + record);
    }
});

const Command ExpectRecordCount("expect-record-count", [](Driver& driver, Arguments& words) {
    const std::string record = driver.Record(words.Text());
    const std::string part = words.Text();
    int count = 0;
    // Moves on by one character and not by the length of the part, so overlapping finds count too:
    // "aa" is found twice in "aaa".
    for (size_t at = record.find(part); at != std::string::npos; at = record.find(part, at + 1)) {
        ++count;
    }
    if (count != words.Count()) {
        throw Failure(std::to_string(count) + " times in the record: " + record);
    }
});

const Command ExpectRecordLength("expect-record-length", [](Driver& driver, Arguments& words) {
    const auto record = engine::Json::Parse(driver.Record(words.Text()), "the record");
    // The list is looked up by name at the top level of the record.
    const engine::Json& list = record.At(words.Text());
    if (engine::Count(list.AsArray()) != words.Count()) {
        throw Failure("The list reads: " + list.Dump());
    }
});

const Command ExpectBalanceShown("expect-balance-shown", [](Driver& driver, Arguments& words) {
    const auto record = engine::Json::Parse(driver.Record("player_resources_data_1.1"), "the resources");
    const std::string balance = record.At("Currency").At(words.Text()).Dump();
    // The balance must be shown in plain digits: a stored 1250 is not matched by "1,250".
    if (!engine::Contains(VisibleTexts(), balance)) {
        throw Failure("The stored balance is " + balance);
    }
});

const Command RestartKeeping("restart-keeping", [](Driver& driver, Arguments& words) {
    const std::string key = words.Text();
    const std::string scene = engine::Scenes::ActiveName();
    // Going to the background makes the game save, so the record read next is up to date.
    driver.VisitBackground();
    const std::string before = driver.Record(key);
    driver.Restart();
    // The game has to find its own way back to the scene it was in.
    driver.UntilScene(scene);
    driver.Wait(2);
    // Saves again, so that anything the restarted game changed in the record is caught by the
    // comparison.
    driver.VisitBackground();
    if (driver.Record(key) != before) {
        throw Failure("The record read: " + before + "\nNow it reads: " + driver.Record(key));
    }
});

const Command ExpectUrl("expect-url", [](Driver& driver, Arguments& words) {
    const std::string part = words.Text();
    // Only the latest address counts, and the list is tested for being empty before its last entry
    // is read.
    if (driver.OpenedUrls().empty() || driver.OpenedUrls().back().find(part) == std::string::npos) {
        throw Failure("The last address opened does not contain " + part);
    }
});

const Command Allow("allow", [](Driver& driver, Arguments& words) { driver.Allow(words.Text()); });

// The fault stays on until "mend" names the same step.
const Command Fail("fail", [](Driver& driver, Arguments& words) { driver.SetFault(Step(words), true); });

const Command Mend("mend", [](Driver& driver, Arguments& words) { driver.SetFault(Step(words), false); });

}  // namespace
}  // namespace drive
