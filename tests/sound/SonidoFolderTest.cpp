// SPDX-License-Identifier: GPL-2.0-or-later
// The Sonido folder of the repository holds a playable WAV file for every sound name the windows use.
#include "sound/modPlay.h"
#include "tests/sound/SoundFiles.h"

#include <QtGlobal>
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every sound name as the windows write it; where two windows spell one sound differently, both spellings.
struct Sound {
    const char* name;
    const char* otherSpelling = nullptr;
};

// clang-format off
const std::vector<Sound> kSounds = {
    {"Abajo.wav"}, {"Adelante.wav"}, {"Aguila.wav"}, {"Alto.wav"}, {"Amarillo.wav"}, {"Arpa1.wav"},
    {"Arpa3.wav"}, {"Arriba.wav"}, {"Atras.wav"}, {"Azul.wav"}, {"Bajo.wav"}, {"Bieen.wav", "bieen.wav"},
    {"Biennn.wav"}, {"Blanco.wav"}, {"Bonito.wav"}, {"Bueno.wav"}, {"buho.wav"},
    {"Caballo.wav", "caballo.wav"}, {"cabrito.wav"}, {"Cafe.wav"}, {"Caliente.wav"}, {"Casa.wav"},
    {"Chancho.wav", "chancho.wav"}, {"Chimpance.wav"}, {"Circulo.wav"}, {"Clic.wav"},
    {"ClickPen.wav", "clickpen.wav"}, {"ClickPop.wav"}, {"ClickSalir.wav", "clickSalir.wav"},
    {"ClickVolver.wav"}, {"Cuadrado.wav"}, {"Desnudo.wav"}, {"Despierto.wav"}, {"Domestico.wav"},
    {"Dormido.wav"}, {"Elefante.wav"}, {"Elipse.wav"}, {"Excelente.wav"}, {"Feliz.wav"}, {"Feo.wav"},
    {"Flaco.wav"}, {"foca.wav"}, {"Frio.wav"}, {"Gallo.wav"}, {"Gato.wav", "gato.wav"}, {"Gaviotas.wav"},
    {"Gordo.wav"}, {"Grande.wav"}, {"Gris.wav"}, {"Grup.wav"}, {"Gups.wav"}, {"Infeliz.wav"},
    {"IntentaOtraVez.wav"}, {"Lapiz.wav"}, {"Lento.wav"}, {"Leon3.wav", "leon3.wav"}, {"Ligero.wav"},
    {"Lleno.wav"}, {"Llorar.wav"}, {"Lobo2.wav", "lobo2.wav"}, {"Loro.wav", "loro.wav"}, {"Malo.wav"},
    {"Mediano.wav"}, {"Mono2.wav"}, {"Morado.wav"}, {"MuyBien.wav"}, {"Naranja.wav"}, {"Naranjo.wav"},
    {"Negro.wav"}, {"Oou.wav"}, {"oveja.wav"}, {"PAguila.wav"}, {"Pajaro.wav", "pajaro.wav"}, {"Pato.wav"},
    {"PBuho.wav"}, {"PCaballo.wav"}, {"PCabra.wav"}, {"PCerdo.wav"}, {"PChimpance.wav"}, {"PElefante.wav"},
    {"Pequeño.wav"}, {"Pesado.wav"}, {"PFoca.wav"}, {"PGallo.wav"}, {"PGato.wav"}, {"PGaviota.wav"},
    {"Pingg.wav"}, {"PLeon.wav"}, {"PLobo.wav"}, {"Plop.wav"}, {"PLoro.wav"}, {"Pobre.wav"}, {"POveja.wav"},
    {"PPajaro.wav"}, {"PPato.wav"}, {"PPerro.wav"}, {"PRana.wav"}, {"PVaca.wav"}, {"QueBien.wav"},
    {"Rana.wav"}, {"Rapido.wav"}, {"Rectangulo.wav"}, {"Reir.wav"}, {"Rico.wav"}, {"Ringin.wav"},
    {"Ringin2.wav"}, {"Rojo.wav"}, {"Rosado.wav"}, {"Salvaje.wav"}, {"SonSol.wav"}, {"Tambor.wav"},
    {"Tambores.wav"}, {"Torta.wav"}, {"Vaca.wav"}, {"Vacio.wav"}, {"VaritaMagica.wav"}, {"Verde.wav"},
    {"Vestido.wav"}, {"ZPerro.wav"},
};
// clang-format on

TEST(SonidoFolder, HoldsAPlayableFileForEveryName) {
    const QString repository = qEnvironmentVariable("VOSTREMI_SOURCE_DIR");
    ASSERT_FALSE(repository.isEmpty()) << "VOSTREMI_SOURCE_DIR is not set";
    sound::setProgramFolder(repository);

    std::size_t names = 0;
    std::vector<std::string> missing, unplayable, split;
    for (const Sound& sound : kSounds) {
        const QString file = soundtest::resolvePath(repository + "\\Sonido\\" + QString::fromUtf8(sound.name));
        ++names;
        if (sound.otherSpelling) {
            ++names;
            const QString other =
                soundtest::resolvePath(repository + "\\Sonido\\" + QString::fromUtf8(sound.otherSpelling));
            if (other != file) split.push_back(sound.otherSpelling);
        }
        if (file.isEmpty()) {
            missing.push_back(sound.name);
            continue;
        }
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.toUtf8().constData(), &spec, &data, &length) || length == 0)
            unplayable.push_back(sound.name);
        if (data) SDL_FreeWAV(data);
    }
    sound::setProgramFolder({});

    EXPECT_EQ(kSounds.size(), 119u);
    EXPECT_EQ(names, 129u);
    EXPECT_EQ(missing, std::vector<std::string>{}) << missing.size() << " names have no file";
    EXPECT_EQ(unplayable, std::vector<std::string>{}) << "not a WAV file with sound in it";
    EXPECT_EQ(split, std::vector<std::string>{}) << "second spellings that reach another file than the first";
}

} // namespace
