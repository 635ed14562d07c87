/*
 * Fetches a file from a typed address into the Downloads folder, unpacks it if it is a zip and
 * lists what came out. The download and the unpacking each get a callback from Post, which only
 * drops a message into a locked mailbox. Update empties that mailbox and sends the messages as
 * notifications, and their handlers, Unpack and ShowFiles, do the visible work. Success thus
 * travels by message, while Update finds failures and stops by polling for work that no longer
 * runs.
 */
#include "game/tools/DownloaderTool.h"

#include "engine/core/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/App.h"
#include "game/framework/NotifyManager.h"

namespace qm {

QM_COMPONENT(DownloaderTool);

namespace {

bool IsWebAddress(const std::string& address) {
    return address.empty() || address.starts_with("http://") || address.starts_with("https://");
}

const Setting<std::string> kDownloadAddress("download_address", "",
                                            {.check = IsWebAddress, .expects = "an http or https address"});

std::string DownloadsFolder() { return App::Current().dataFolder + "/Downloads"; }

// The ranges are written out, so the result does not depend on the locale. Slashes and percent
// signs are not among them, so a file name cannot hold a path.
bool IsSafeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

}  // namespace

void DownloaderTool::Describe(Fields<DownloaderTool>& fields) {
    fields.Require("address", &DownloaderTool::address);
    fields.Require("btn_Download", &DownloaderTool::btn_Download);
    fields.Require("btn_Stop", &DownloaderTool::btn_Stop);
    fields.Require("btn_Resume", &DownloaderTool::btn_Resume);
    fields.Require("bar", &DownloaderTool::bar);
    fields.Require("percent", &DownloaderTool::percent);
    fields.Require("bytes", &DownloaderTool::bytes);
    fields.Require("status", &DownloaderTool::status);
    fields.Require("files", &DownloaderTool::files);
}

std::string DownloaderTool::FileNameOf(std::string_view address) {
    // The query goes first, since it may hold a slash itself: "files/my%20pack.zip?from=a/b" would
    // otherwise yield "b". Here it becomes "my%20pack.zip", and then "my20pack.zip" once the
    // percent sign is dropped.
    address = address.substr(0, address.find_first_of("?#"));
    std::string name(address.substr(address.find_last_of('/') + 1));
    std::erase_if(name, [](char c) { return !IsSafeCharacter(c); });
    // A name of dots alone, such as "..", would mean a folder and not a file.
    return name.empty() || name.find_first_not_of('.') == std::string::npos ? "download" : name;
}

void DownloaderTool::Awake() {
    address->SetText(kDownloadAddress.Get());
    btn_Download->clicked.Add(this, [this] { Begin(false); });
    btn_Resume->clicked.Add(this, [this] { Begin(true); });
    btn_Stop->clicked.Add(this, &DownloaderTool::Stop);
    // The handlers unwrap a std::string, so anyone who sends these messages must pass exactly that
    // type; std::any_cast throws on another.
    NotifyManager::RegisterNotification(std::string(kDownloaded), this,
                                        [this](const std::any& path) { Unpack(std::any_cast<std::string>(path)); });
    NotifyManager::RegisterNotification(std::string(kUnpacked), this, [this](const std::any& folder) {
        ShowFiles(std::any_cast<std::string>(folder));
    });
    ShowButtons();
}

void DownloaderTool::OnDestroy() {
    download.reset();
    unpacking.reset();
}

void DownloaderTool::Begin(bool resume) {
    const std::string url(Trim(address->GetText()));
    if (url.empty()) return status->SetText("Type an address first");
    Files::MakeFolder(DownloadsFolder());
    const std::string file = DownloadsFolder() + "/" + FileNameOf(url);
    // Released before its successor is built; assignment alone would construct the new download
    // while the old one still existed, perhaps on the same file.
    download.reset();
    download = std::make_unique<Download>(url, file, resume, Post(kDownloaded, file));
    // Arms Update to report the end of this download once.
    downloadShown = false;
    files->SetText("");
    status->SetText(Format("{} {}", resume ? "Resuming" : "Downloading", Shown(file)));
    ShowButtons();
}

void DownloaderTool::Stop() {
    // Only a request: the buttons and the status change when Update sees that the download has
    // ended.
    if (download) download->SetIsStop(true);
}

void DownloaderTool::Unpack(const std::string& file) {
    status->SetText("Downloaded " + Shown(file));
    if (!file.ends_with(".zip")) return;
    // Four characters are the ".zip", so "pack.zip" unpacks into a folder "pack" beside it.
    const std::string folder = file.substr(0, file.size() - 4);
    unpacking.reset();
    unpacking = std::make_unique<ZipManager>(file, folder, Post(kUnpacked, folder));
    unpackingShown = false;
    status->SetText("Unpacking into " + Shown(folder));
}

void DownloaderTool::ShowFiles(const std::string& folder) {
    const std::vector<std::string> made = Files::List(folder);
    status->SetText(Format("Unpacked {} file{} into {}", made.size(), made.size() == 1 ? "" : "s", Shown(folder)));
    files->SetText(Join(made, "\n"));
}

void DownloaderTool::Update() {
    SendPosted();
    if (download) ShowProgress();
    // The flag is exchanged only once the download has ended, so ShowEnd runs a single time for
    // each download.
    if (download && !download->IsRunning() && !std::exchange(downloadShown, true)) ShowEnd();
    if (unpacking && !unpacking->IsRunning() && !std::exchange(unpackingShown, true)) {
        if (const std::string error = unpacking->Error(); !error.empty()) status->SetText("Not unpacked: " + error);
    }
}

void DownloaderTool::ShowProgress() {
    const float share = download->Progress();
    bar->SetValue(share);
    // Rounded down, so 0.999 shows 99% and 100% appears only when the share is full.
    percent->SetText(Format("{}%", FloorToInt(share * 100)));
    const int64_t length = download->Length();
    // A negative length counts as unknown and leaves the label blank.
    bytes->SetText(length < 0 ? "" : Format("{} of {} bytes", download->Received(), length));
}

void DownloaderTool::ShowEnd() {
    ShowButtons();
    // On success the status belongs to Unpack, so it is not overwritten here.
    if (download->IsDone()) return;
    const std::string error = download->Error();
    // ShowProgress ran just before in the same Update, so the percent label is current.
    status->SetText(error == "stopped" ? Format("Stopped at {}", percent->GetText()) : "Failed: " + error);
}

void DownloaderTool::ShowButtons() {
    const bool running = download && download->IsRunning();
    btn_Download->interactable = !running;
    btn_Resume->interactable = !running;
    btn_Stop->interactable = running;
}

Download::Action DownloaderTool::Post(std::string_view message, std::string path) {
    // Message and path are captured as copies, since the callback runs after the caller's own
    // strings may be gone.
    return [this, message = std::string(message), path = std::move(path)] {
        const std::scoped_lock lock(mailboxGuard);
        mailbox.emplace_back(message, path);
    };
}

void DownloaderTool::SendPosted() {
    std::vector<std::pair<std::string, std::string>> posted;
    {
        const std::scoped_lock lock(mailboxGuard);
        // Swapping keeps the lock short, and the handlers run without it. That matters because
        // Unpack starts work that posts to this mailbox again; what arrives meanwhile waits for
        // the next Update.
        posted.swap(mailbox);
    }
    for (const auto& [message, path] : posted) NotifyManager::SendNotification(message, path);
}

/// Relative to the data folder, as the player finds it.
std::string DownloaderTool::Shown(const std::string& path) {
    const std::string& data = App::Current().dataFolder;
    // The added slash keeps a sibling folder such as "data2" from matching "data", and the extra 1
    // drops it from the result.
    return path.starts_with(data + "/") ? path.substr(data.size() + 1) : path;
}

}  // namespace qm
