// SPDX-License-Identifier: GPL-2.0-or-later
// The one sound routine of the program: plays a WAV file from the Sonido folder synchronously.
#pragma once

#include <QString>
#include <functional>

namespace sound {

// Plays one existing file to its end, blocking the caller. Must be silent (no output at all) on any failure.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void playFile(const QString& path) = 0;
};

// The folder that holds the program file, with no trailing separator.
QString programFolder();
// Tests point the program folder elsewhere; an empty text restores the real one.
void setProgramFolder(const QString& folder);

// Maps a sound path as the windows build it ("<program folder>\Sonido\Gups.wav") to an existing file on this
// system: backslashes after the program folder separate folders, and every name is matched without regard to
// letter case (ASCII and Latin-1) and in Unicode normal form C. Returns an empty text when nothing matches.
QString resolvePath(const QString& fullPath);

// The backend that plays; the SDL player unless a test installed another. nullptr restores the default.
void setBackend(Backend* backend);
Backend& backend();

// Run just before a sound blocks the event loop, so that what the handler changed is on screen meanwhile.
void setBeforePlayHook(std::function<void()> hook);

} // namespace sound

// Plays the file at `ruta` synchronously; returns at once and silently when it is missing or cannot be played.
void ReproducirSonido(QString& ruta);
// Convenience for the windows: the program folder followed by a literal such as "\\Sonido\\Gups.wav".
void ReproducirSonidoRel(const QString& literal);
