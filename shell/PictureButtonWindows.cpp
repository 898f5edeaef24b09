// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/PictureButtonWindows.h"

#include "shell/GameButtons.h"
#include "sound/modPlay.h"

namespace shell {

const std::array<PictureButton, 49> kPictureButtons = {{
    {"MenuVentanaPpalVostremi", "BtnSonidoAnimales", "SonidoAnimales"},
    {"MenuVentanaPpalVostremi", "BtnAnimalesAudición", "SonidoAnimalesporAudicion"},
    {"MenuVentanaPpalVostremi", "BtnPincharGlobosColores", "GlobosConSonidoColores"},
    {"MenuVentanaPpalVostremi", "BtnPintarCamion", "PintaCamion"},
    {"MenuVentanaPpalVostremi", "BtnPintaRobot", "PintaRobot"},
    {"MenuVentanaPpalVostremi", "BtnOpuestos", "MenuUnirOpuestos"},
    {"MenuVentanaPpalVostremi", "BtnUnirPalabrasImag", "UnirElementos"},
    {"MenuVentanaPpalVostremi", "BtnUnirPalabColores", "UnirColores"},
    {"MenuVentanaPpalVostremi", "BtnImagSegunSonido", "MenuImagenSegunSonido"},
    {"MenuVentanaPpalVostremi", "BtnFormTamCol", "Figuras"},
    {"MenuVentanaPpalVostremi", "BtnDiferencias", "MenuBuscarDiferencias"},
    {"MenuVentanaPpalVostremi", "BtnMemorice", "MenuMemorice"},
    {"MenuVentanaPpalVostremi", "BtnRompecabezas", "MenuRompecabezas"},
    {"MenuVentanaPpalVostremi", "BtnAdelanteAtras", "MenuAdelanteAtras"},
    {"MenuVentanaPpalVostremi", "BtnFormTam", "DiferenciaDeTamaños"},
    {"MenuVentanaPpalVostremi", "BtnPatrones", "MenuIdentificarPatrones"},
    {"MenuVentanaPpalVostremi", "BtnCantSonido", "MenuCantidadSonido"},
    {"MenuVentanaPpalVostremi", "BtnPinchCirc", "Circulos"},
    {"MenuRompecabezas", "BtnRompecabezas4P", "RompecabezasCaracol4P"},
    {"MenuRompecabezas", "BtnRompecabezas6P", "RompecabezasCaracol6P"},
    {"MenuRompecabezas", "BtnRompecabezas9P", "RompecabezasCaracol9P"},
    {"MenuRompecabezas", "BtnRompecabezas12P", "RompecabezasElefante12P"},
    {"MenuRompecabezas", "BtnRompecabezas15P", "RompecabezasDeFiguras"},
    {"MenuIdentificarPatrones", "BtnIdentificarPatronesFrutas", "IdentificarPatronesFrutasVI"},
    {"MenuIdentificarPatrones", "BtnIdentificarPatronesFiguras", "IdentificarPatronesFigurasVI"},
    {"MenuIdentificarPatrones", "BtnIdentificarPatronesNumeros", "IdentificarPatronesNumerosVI"},
    {"MenuBuscarDiferencias", "BtnBuscarDiferencias1", "BuscarDiferenciasI"},
    {"MenuBuscarDiferencias", "BtnBuscarDiferencias2", "BuscarDiferenciasII"},
    {"MenuBuscarDiferencias", "BtnBuscarDiferencias3", "BuscarDiferenciasIII"},
    {"MenuBuscarDiferencias", "BtnBuscarDiferencias4", "BuscarDiferenciasIV"},
    {"MenuMemorice", "BtnMemorice6P", "MemoriceAnimales1al3"},
    {"MenuMemorice", "BtnMemorice8P", "MemoriceAnimales1al4"},
    {"MenuMemorice", "BtnMemorice10P", "MemoriceAnimales1al5"},
    {"MenuMemorice", "BtnMemorice12P", "MemoriceAnimales1al6"},
    {"MenuMemorice", "BtnMemorice16P", "MemoriceAnimales1al8"},
    {"MenuMemorice", "BtnMemorice20P", "MemoriceFrutas1al10"},
    {"MenuMemorice", "BtnMemorice24P", "MemoriceFrutas1al12"},
    {"MenuImagenSegunSonido", "BtnImagenSegunSonido1", "ImagenSegunSonido"},
    {"MenuImagenSegunSonido", "BtnImagenSegunSonido2", "ImagenSegunSonido2"},
    {"MenuImagenSegunSonido", "BtnImagenSegunSonido3", "ImagenSegunSonido3"},
    {"MenuUnirOpuestos", "BtnOpuestos1", "UnirOpuestos1"},
    {"MenuUnirOpuestos", "BtnOpuestos2", "UnirOpuestos2"},
    {"MenuUnirOpuestos", "BtnOpuestos3", "UnirOpuestos3"},
    {"MenuAdelanteAtras", "BtnAdelanteAtras1", "AdelanteAtras"},
    {"MenuAdelanteAtras", "BtnAdelanteAtras2", "AdelanteAtrasII"},
    {"MenuAdelanteAtras", "BtnAdelanteAtras3", "AdelanteAtrasIII"},
    {"MenuCantidadSonido", "BtnCantidadSonido1", "CantidaddeSonido1"},
    {"MenuCantidadSonido", "BtnCantidadSonido2", "CantidaddeSonido2"},
    {"MenuCantidadSonido", "BtnCantidadSonido3", "CantidaddeSonido3"},
}};

PictureButtonWindow::PictureButtonWindow(const QString& name) : Form(name) {
    for (const PictureButton& b : kPictureButtons) {
        if (name != QLatin1String(b.window)) continue;
        const QString target = QString::fromUtf8(b.target);
        on(QString::fromUtf8(b.button), ui::Event::Click, [target] {
            ReproducirSonidoRel(QStringLiteral("\\Sonido\\ClickPen.wav"));
            window(target).Show();
        });
    }
    bindExitButton(*this);
}

void PictureButtonWindow::prepare() {
    for (const PictureButton& b : kPictureButtons)
        if (name() == QLatin1String(b.window) && !ui::Forms::instance().known(QString::fromUtf8(b.target)))
            el(QString::fromUtf8(b.button)).setEnabled(false);
}

} // namespace shell
