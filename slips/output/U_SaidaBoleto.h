#pragma once
// A slip's output: preview, printing, PDF file and pictures of the whole slip and of its compensation
// form. Each call chooses the form by the title's bank and registration, lets the formatting fill it and
// draws it; nothing is kept between calls.
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Graphics.h"
#include "slips/gbCobranca.h"
#include "slips/output/U_FormularioBoleto.h"

namespace TextosSaidaBoleto {
inline constexpr const char* kPastaInvalida = "A pasta %s não existe para gravar o boleto.";
inline constexpr const char* kNaoGravou = "Não foi possível gravar o boleto em %s";
} // namespace TextosSaidaBoleto

// The chosen form, filled from the title.
std::unique_ptr<TFormularioBoleto> FormularioPreenchido(TgbTitulo& Titulo);
std::unique_ptr<TFormularioBoleto> FormularioPreenchido(TgbTitulo& Titulo, TFormaBoleto Forma);

// The slip's preview on screen.
void Visualizar(TgbTitulo& Titulo);
// The slip on the form's printer (the system's default): through the back end's printing, or without
// one as a PDF handed to the desktop's printer command.
void Imprimir(TgbTitulo& Titulo);

// Writes the slip's PDF into `Pasta` (the temporary folder by default), readable by its owner only, and
// returns its full path.
// Operacao "I..." prints it afterwards as Imprimir does and "V..." previews it; OrigemGeracao other than
// "A" first chooses a printer whose name holds "PDF", the one "I" then prints on. MensagemInstrucao receives
// the instruction lines as printed. The name is "Tit" + title number + document number + the date and time
// digits + ".pdf", the numbers reduced to letters, digits, "-" and "_"; a file of that name is never
// overwritten (a second slip in the same second gets "-2", "-3", ...).
std::string GerarPDF(TgbTitulo& Titulo, const std::string& Operacao, const std::string& OrigemGeracao,
                     rtl::TStrings& MensagemInstrucao, const std::string& Pasta = {});

// The index of the first installed printer whose name, upper-cased, holds "PDF"; Atual when none does.
int SelecionarImpressoraPDF(int Atual);

// Every title's slip, one after another, as the pages of one document.
report::TPreparedReport PrepararBoletos(const std::vector<TgbTitulo*>& Titulos);

// The first page of the slip on the general form whatever the bank, monochrome; the caller owns it.
std::unique_ptr<vcl::TBitmap> ImagemBoleto(TgbTitulo& Titulo);
// The compensation form of that picture: from (35, 720) to the page's foot and from its left rule to its
// right one, on the page the form lands on.
std::unique_ptr<vcl::TBitmap> ImagemFichaCompensacao(TgbTitulo& Titulo);
