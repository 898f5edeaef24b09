// SPDX-License-Identifier: GPL-2.0-or-later
// The one sound routine of the program: plays a WAV file from the Sonido folder synchronously.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace sound {

// Plays one existing file to its end, blocking the caller. Must be silent (no output at all) on any failure.
// `file` is the file's name as the file system holds it: bytes, which need not be valid UTF-8.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void playFile(const QByteArray& file) = 0;
};

// The folder that holds the program file, with no trailing separator. As text it is what the windows put before
// their literals; a name that is not valid UTF-8 does not survive as text, so the files are opened under the
// folder's own bytes.
QString programFolder();
QByteArray programFolderBytes();
// Tests point the program folder elsewhere; an empty text restores the real one.
void setProgramFolder(const QString& folder);
void setProgramFolderBytes(const QByteArray& folder);

// Maps a sound path as the windows build it ("<program folder>\Sonido\Gups.wav") to an existing regular file on
// this system: backslashes after the program folder separate folders, and every name is matched without regard
// to letter case (ASCII and Latin-1) and in Unicode normal form C. Anything but a regular file (a FIFO, a device,
// a folder) is never matched. Returns the file's name as the file system holds it, or nothing.
QByteArray resolveFile(const QString& fullPath);

// The backend that plays; the SDL player unless a test installed another. nullptr restores the default.
void setBackend(Backend* backend);
Backend& backend();

// Run just before a sound blocks the event loop, so that what the handler changed is on screen meanwhile.
void setBeforePlayHook(std::function<void()> hook);

// At program start: when the program has a Sonido folder and plays through SDL, starts the audio device on a
// thread of its own, so that the first sound finds it ready. Changes nothing that is heard.
void prepare();

} // namespace sound

// Plays the file at `ruta` synchronously; returns at once and silently when it is missing or cannot be played.
void ReproducirSonido(QString& ruta);
// Convenience for the windows: the program folder followed by a literal such as "\\Sonido\\Gups.wav".
void ReproducirSonidoRel(const QString& literal);
