// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound plugin on Windows: Windows' own multimedia service (MCI) opens
// the wave file by name, picks its device from the file and decodes it.
#include "core/program_error.h"
#include "core/program_texts.h"
#include "plugin_api/sound_output.h"

#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring wide(const std::string &utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), result.data(), length);
    return result;
}

std::string utf8(const wchar_t *text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    result.resize(static_cast<std::size_t>(length - 1));
    return result;
}

// The service's own words for a failure, in the language of the system.
std::string serviceText(MCIERROR error)
{
    wchar_t text[MAXERRORLENGTH] = {};
    const std::string message = mciGetErrorStringW(error, text, MAXERRORLENGTH) ? utf8(text) : std::string();
    return message.empty() ? std::string(texts::kUnknownError) : message;
}

// One sound, on a thread of its own. Windows ties an MCI device to the
// thread that opened it, and closing a device can take seconds (under wine
// even after its sound has ended), so the device is opened, played and
// closed on this thread while the window goes on at once.
class SoundThread {
public:
    // Opens the file and starts playing it; returns once the open is done,
    // with the service's error, or 0.
    explicit SoundThread(const std::wstring &fileName)
        : alias_(L"soratoko_sound" + std::to_wstring(++count_)), closeAsked_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        std::promise<MCIERROR> opened;
        std::future<MCIERROR> result = opened.get_future();
        thread_ = std::thread([this, fileName, opened = std::move(opened)]() mutable {
            run(fileName, opened);
        });
        openError_ = result.get();
        if (openError_)
            thread_.join();
    }

    ~SoundThread()
    {
        askToClose();
        if (thread_.joinable())
            thread_.join();
        CloseHandle(closeAsked_);
    }

    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

    MCIERROR openError() const { return openError_; }

    // Closing stops a sound that is still playing.
    void askToClose() { SetEvent(closeAsked_); }
    bool closed() const { return closed_; }

private:
    void run(const std::wstring &fileName, std::promise<MCIERROR> &opened)
    {
        // No device type: the service picks it from the file. The open waits
        // until it is done; the play does not.
        const std::wstring open = L"open \"" + fileName + L"\" alias " + alias_;
        const MCIERROR error = mciSendStringW(open.c_str(), nullptr, 0, nullptr);
        opened.set_value(error);
        if (error) {
            closed_ = true;
            return;
        }
        // A failure to start playing is not reported.
        mciSendStringW((std::wstring(L"play ") + alias_ + L" from 0").c_str(), nullptr, 0, nullptr);
        WaitForSingleObject(closeAsked_, INFINITE);
        mciSendStringW((std::wstring(L"close ") + alias_).c_str(), nullptr, 0, nullptr);
        closed_ = true;
    }

    // A name of its own: the sound before may still be closing.
    static inline std::atomic<unsigned> count_ = 0;
    const std::wstring alias_;
    HANDLE closeAsked_;
    std::thread thread_;
    MCIERROR openError_ = 0;
    std::atomic<bool> closed_ = false;
};

class MciOutput final : public SoundOutput {
public:
    bool play(const std::string &fileName) override
    {
        close();
        // Without a wave output there is nothing to play on; MCI would call
        // that a failure to open, and the drill goes on in silence instead.
        if (waveOutGetNumDevs() == 0)
            return false;
        auto sound = std::make_unique<SoundThread>(wide(fileName));
        if (const MCIERROR error = sound->openError())
            throw ProgramError(serviceText(error));
        playing_ = std::move(sound);
        return true;
    }

    void close() override
    {
        // Sounds that have finished closing are let go; the one playing is
        // asked to close and left to do so on its own thread.
        std::erase_if(closing_, [](const auto &sound) { return sound->closed(); });
        if (!playing_)
            return;
        playing_->askToClose();
        closing_.push_back(std::move(playing_));
    }

    bool isOpen() const override { return playing_ != nullptr; }

private:
    std::unique_ptr<SoundThread> playing_;
    std::vector<std::unique_ptr<SoundThread>> closing_;
};

} // namespace

class MciSoundPlugin final : public QObject, public SoundPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlugin_iid)
    Q_INTERFACES(SoundPlugin)
public:
    std::unique_ptr<SoundOutput> createOutput() override { return std::make_unique<MciOutput>(); }
};

#include "mci_sound_plugin.moc"
