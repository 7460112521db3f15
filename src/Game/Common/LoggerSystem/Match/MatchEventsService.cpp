/*
 * Builds paths below the data folder and moves the reading and writing of recordings and reports
 * onto worker tasks. Clear and RemoveFile work directly on the calling thread instead.
 */
#include "Game/Common/LoggerSystem/Match/MatchEventsService.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/IDataFolder.h"
#include "Game/Common/LoggerSystem/Serializers/JsonSerializer.h"

namespace common {
namespace {

engine::IDataFolder& DataFolder() {
    return engine::Service<engine::IDataFolder>();
}

}  // namespace

std::string MatchEventsService::GetDirectoryPath(const std::string& directory) const {
    return DataFolder().Path() + "/" + directory;
}

std::string MatchEventsService::GetFilePath(const std::string& directory, const std::string& fileName) const {
    // With the data folder at "/data", the report "a.csv" goes to "/data/Resources/Reports/a.csv".
    return GetDirectoryPath(directory) + "/" + fileName;
}

engine::Task<std::vector<MatchEvents>> MatchEventsService::LoadAll() const {
    // The folder is looked up on the calling thread, and the task holds a reference to it but not
    // to this service. The folder must therefore outlive the task.
    return engine::RunOnWorker([&folder = DataFolder()] {
        std::vector<MatchEvents> recordings;
        for (const std::string& path : folder.List(MatchResultsDirectory, ".json")) {
            // A file that gives no content is treated like an empty one and passed over.
            if (const std::string text = folder.Read(path).value_or(""); !text.empty()) {
                // The path goes along as the source, so that a parsing error names the damaged
                // file.
                recordings.push_back(JsonSerializer().Deserialize<MatchEvents>(text, path));
            }
        }
        return recordings;
    });
}

engine::Task<std::optional<std::string>> MatchEventsService::LoadJson(std::string filePath) const {
    return engine::RunOnWorker([&folder = DataFolder(), filePath] { return folder.Read(filePath); });
}

void MatchEventsService::SaveReport(const std::string& fileName, std::string text) const {
    // Asking for the result in the continuation brings out a failed write's error; otherwise it
    // would stay unseen in the dropped task.
    SaveToFile(GetFilePath(ReportDirectory, fileName), std::move(text),
               [](const engine::Task<void>& task) { task.Result(); });
}

engine::Task<void> MatchEventsService::SaveToFile(std::string filePath, std::string text,
                                                  std::function<void(const engine::Task<void>&)> then) const {
    return engine::RunOnWorker(
        [&folder = DataFolder(), filePath, text = std::move(text)] { folder.Write(filePath, text); },
        std::move(then));
}

void MatchEventsService::Save(const MatchEvents&) const {
    engine::Log::Exception(engine::NotImplementedError());
}

void MatchEventsService::Clear() const {
    // Unlike LoadAll, this lists without the ".json" filter.
    for (const std::string& path : DataFolder().List(MatchResultsDirectory)) {
        RemoveFile(path);
    }
}

void MatchEventsService::RemoveFile(const std::string& filePath) const {
    DataFolder().Remove(filePath);
}

}  // namespace common
