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

#include <string>

namespace {

const wchar_t *const kAlias = L"soratoko_sound";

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

class MciOutput final : public SoundOutput {
public:
    ~MciOutput() override { close(); }

    bool play(const std::string &fileName) override
    {
        close();
        // Without a wave output there is nothing to play on; MCI would call
        // that a failure to open, and the drill goes on in silence instead.
        if (waveOutGetNumDevs() == 0)
            return false;
        // No device type: the service picks it from the file. The open waits
        // until it is done; the play does not.
        const std::wstring open = L"open \"" + wide(fileName) + L"\" alias " + kAlias;
        if (const MCIERROR error = mciSendStringW(open.c_str(), nullptr, 0, nullptr))
            throw ProgramError(serviceText(error));
        open_ = true;
        // A failure to start playing is not reported.
        mciSendStringW((std::wstring(L"play ") + kAlias + L" from 0").c_str(), nullptr, 0, nullptr);
        return true;
    }

    void close() override
    {
        if (!open_)
            return;
        // Closing stops a sound that is still playing.
        mciSendStringW((std::wstring(L"close ") + kAlias).c_str(), nullptr, 0, nullptr);
        open_ = false;
    }

    bool isOpen() const override { return open_; }

private:
    bool open_ = false;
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
