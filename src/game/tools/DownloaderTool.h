// The developer scene "Downloader": fetches a file from an address that a setting gives or that is typed in, shows
// how far it has come, stops and goes on, and unpacks a zip into a folder of its name under the data folder's
// "Downloads". The workers' news reaches the main thread in a mailbox and goes out there on the message bus.
#pragma once

#include <memory>
#include <mutex>

#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/framework/Download.h"
#include "game/framework/ZipManager.h"

namespace qm {

class DownloaderTool : public Component {
public:
    static void Describe(Fields<DownloaderTool>& fields);

    /// What goes out on the bus, with the path of the file or the folder as its argument.
    static constexpr std::string_view kDownloaded = "DownloadFinished";
    static constexpr std::string_view kUnpacked = "ZipExtracted";

    /// The file's name from the address, with nothing that could lead out of the folder; "download" when it has none.
    static std::string FileNameOf(std::string_view address);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(bool resume);
    void Stop();
    void Unpack(const std::string& file);
    void ShowFiles(const std::string& folder);
    void ShowProgress();
    void ShowEnd();
    void ShowButtons();
    /// Hands what a worker's callback says to the main thread.
    Download::Action Post(std::string_view message, std::string path);
    void SendPosted();
    static std::string Shown(const std::string& path);

    Ref<TextField> address;
    Ref<Button> btn_Download;
    Ref<Button> btn_Stop;
    Ref<Button> btn_Resume;
    Ref<Slider> bar;
    Ref<Text> percent;
    Ref<Text> bytes;
    Ref<Text> status;
    Ref<Text> files;

    /// Before the workers, which post to it until they end.
    std::mutex mailboxGuard;
    std::vector<std::pair<std::string, std::string>> mailbox;
    std::unique_ptr<Download> download;
    std::unique_ptr<ZipManager> unpacking;
    /// Whether the end of each has been shown.
    bool downloadShown = true;
    bool unpackingShown = true;
};

}  // namespace qm
