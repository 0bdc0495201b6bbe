// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Qt is linked statically, as in the Windows build, a module linking Qt
// would bring a second copy of Qt with it. There the modules are linked into
// the program, and finding one means naming its function.
#include "module_loader.h"

#include "print_device.h"
#include "sound_output.h"

#include <cstring>

extern "C" SoundOutput *soratoko_create_sound_output();
extern "C" PrintDevice *soratoko_create_print_device();

QFunctionPointer resolveModuleFunction(const QString &module, const char *function)
{
    if (module == QLatin1String("soratoko_sound") && std::strcmp(function, kSoundOutputFactory) == 0)
        return reinterpret_cast<QFunctionPointer>(&soratoko_create_sound_output);
    if (module == QLatin1String("soratoko_print") && std::strcmp(function, kPrintDeviceFactory) == 0)
        return reinterpret_cast<QFunctionPointer>(&soratoko_create_print_device);
    return nullptr;
}
