// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound plugin on Windows: Windows' own multimedia service (MCI) opens
// the wave file by name, picks its device from the file and decodes it.
#include "core/program_texts.h"
#include "outside_files/outside_file.h"
#include "outside_files/windows_file_name.h"
#include "plugin_api/sound_output.h"
#include "program_error/program_error.h"
#include "sound_decoding/largest_wave_file.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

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

// A thread that plays one sound at a time. Windows ties an MCI device to
// the thread that opened it, and closing a device can take seconds (under
// wine even after its sound has ended), so each device is opened, played
// and closed on such a thread while the window goes on at once. A thread
// whose sound has closed takes the next one: starting a thread costs more
// than opening a sound.
class SoundThread {
public:
    SoundThread() : alias_(L"soratoko_sound" + std::to_wstring(++count_)), thread_([this] { run(); }) {}

    ~SoundThread()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            closeAsked_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

    // Opens the file and starts playing it; returns once the open is done,
    // with the service's error, or 0. Only while idle().
    MCIERROR play(const std::wstring &fileName)
    {
        std::unique_lock lock(mutex_);
        fileName_ = fileName;
        closeAsked_ = false;
        state_ = State::Opening;
        changed_.notify_all();
        changed_.wait(lock, [this] { return state_ != State::Opening; });
        return openError_;
    }

    // Closing stops a sound that is still playing.
    void askToClose()
    {
        {
            std::lock_guard lock(mutex_);
            closeAsked_ = true;
        }
        changed_.notify_all();
    }

    bool idle() const
    {
        std::lock_guard lock(mutex_);
        return state_ == State::Idle;
    }

private:
    enum class State { Idle, Opening, Playing };

    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return quit_ || state_ == State::Opening; });
            if (state_ != State::Opening)
                return;
            // No device type: the service picks it from the file. The open
            // waits until it is done; the play does not.
            const std::wstring open = L"open \"" + fileName_ + L"\" alias " + alias_;
            lock.unlock();
            const MCIERROR error = mciSendStringW(open.c_str(), nullptr, 0, nullptr);
            lock.lock();
            openError_ = error;
            state_ = error ? State::Idle : State::Playing;
            changed_.notify_all();
            if (error)
                continue;
            lock.unlock();
            // A failure to start playing is not reported.
            mciSendStringW((L"play " + alias_ + L" from 0").c_str(), nullptr, 0, nullptr);
            lock.lock();
            changed_.wait(lock, [this] { return closeAsked_; });
            lock.unlock();
            mciSendStringW((L"close " + alias_).c_str(), nullptr, 0, nullptr);
            lock.lock();
            state_ = State::Idle;
        }
    }

    // A name of its own: the sound before may still be closing on another.
    static inline std::atomic<unsigned> count_ = 0;
    const std::wstring alias_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Idle;
    std::wstring fileName_;
    MCIERROR openError_ = 0;
    bool closeAsked_ = false;
    bool quit_ = false;
    // Last, so that it starts when everything it reads is made.
    std::thread thread_;
};

class MciOutput final : public SoundOutput {
public:
    bool play(const std::string &fileName) override
    {
        close();
        // The service would open whatever stands under the name, and read a
        // file as large as it is: the file is opened first as every file from
        // outside is, and let go again for the service to open.
        static_cast<void>(OutsideFile(fileName, kLargestWaveFile, fileName + texts::kSoundTooLarge));
        // Without a wave output there is nothing to play on; MCI would call
        // that a failure to open, and the drill goes on in silence instead.
        if (waveOutGetNumDevs() == 0)
            return false;
        auto idle = std::find_if(threads_.begin(), threads_.end(), [](const auto &thread) { return thread->idle(); });
        if (idle == threads_.end())
            idle = threads_.insert(threads_.end(), std::make_unique<SoundThread>());
        if (const MCIERROR error = (*idle)->play(windowsFileName(fileName)))
            throw ProgramError(serviceText(error));
        playing_ = idle->get();
        return true;
    }

    // The sound is asked to close and left to do so on its own thread.
    void close() override
    {
        if (playing_)
            playing_->askToClose();
        playing_ = nullptr;
    }

    bool isOpen() const override { return playing_ != nullptr; }

private:
    std::vector<std::unique_ptr<SoundThread>> threads_;
    SoundThread *playing_ = nullptr;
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
