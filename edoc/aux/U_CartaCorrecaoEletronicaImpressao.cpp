/*
 * Prints a letter in one of two ways, chosen by the check box: the server sends it to a printer of
 * its own, or the PDF is downloaded and printed from this machine. FormShow sets the box from the
 * user's preference and runs its click handler, which fills the printer list; B_PrintClick then
 * reads the box and the list. The queries and the server connection are those of the letter window
 * held in janela_.
 */
#include "edoc/aux/U_CartaCorrecaoEletronicaImpressao.h"

#include "edoc/aux/U_CartaCorrecaoEletronica.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_CartaCorrecaoEletronicaImpressao::TF_CartaCorrecaoEletronicaImpressao(rtl::TComponent* AOwner,
                                                                         TF_CartaCorrecaoEletronica& janela)
    : TF_Single_Form5(AOwner), janela_(janela) {
    ReadFormResource(*this, TF_CartaCorrecaoEletronicaImpressao_Components::kResourceName,
                     TF_CartaCorrecaoEletronicaImpressao_Components::Fields());
    using F = TF_CartaCorrecaoEletronicaImpressao;
    BindHandlers(*this,
                 {
                     {&F::OnShow, &F::FormShow},
                     {"CheckUtilizaImpressaoEdoc", &TCheckBox::OnClick, &F::CheckUtilizaImpressaoEdocClick},
                     {"B_Print", &TSpeedButton::OnClick, &F::B_PrintClick},
                 });
}

void TF_CartaCorrecaoEletronicaImpressao::FormShow(rtl::TObject*) {
    db::TQuery& preferencias = *janela_.Q_UsuarioPreferencias;
    // A closed query, a missing row and a null field all count as not using the server's printers.
    const bool edoc = preferencias.Active() && !preferencias.IsEmpty() &&
                      preferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC")->Value().AsInteger(0) != 0;
    CheckUtilizaImpressaoEdoc->Checked = edoc;
    // Called directly because setting the box to the value it already has changes nothing, and the
    // list would then stay unfilled.
    CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
}

void TF_CartaCorrecaoEletronicaImpressao::CheckUtilizaImpressaoEdocClick(rtl::TObject*) {
    // Emptied first, since each click fills the list again and the names would otherwise pile up.
    ComboBoxImpressoras->Items->Clear();
    if (!CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->Visible = false;
        return;
    }
    ComboBoxImpressoras->Visible = true;
    db::TQuery& parametros = *janela_.Q_Parametros;
    db::TQuery& preferencias = *janela_.Q_UsuarioPreferencias;
    const std::string lista = parametros.Active() && !parametros.IsEmpty()
                                  ? parametros.FieldByName("IMPRESSORAS_EDOC")->AsString()
                                  : "";
    const std::string preferida = preferencias.Active() && !preferencias.IsEmpty()
                                      ? rtl::Trim(preferencias.FieldByName("IMPRESSORA")->AsString())
                                      : std::string();
    // Stays 0 when the preferred printer is not in the list, which selects the first entry.
    int selecionada = 0;
    size_t inicio = 0;
    // Splits at semicolons and drops blank names. "A;;B" has size 4: the passes start at 0, 2 and
    // 3 and give "A", a blank and "B", and the next start, 5, ends the loop. An empty list makes
    // one pass that adds nothing.
    while (inicio <= lista.size()) {
        size_t fim = lista.find(';', inicio);
        if (fim == std::string::npos)
            fim = lista.size();
        const std::string nome = rtl::Trim(lista.substr(inicio, fim - inicio));
        if (!nome.empty()) {
            // The count before the name is added is the index it is about to get; of two equal
            // names the later one is selected.
            if (nome == preferida)
                selecionada = ComboBoxImpressoras->Items->Count();
            ComboBoxImpressoras->Items->Add(nome);
        }
        inicio = fim + 1;
    }
    ComboBoxImpressoras->ItemIndex = ComboBoxImpressoras->Items->Count() > 0 ? selecionada : -1;
}

std::string TF_CartaCorrecaoEletronicaImpressao::impressoraSelecionada() const {
    // Index 0 and the -1 of an empty list both mean no printer was picked, so B_PrintClick sends
    // an empty Impressora.
    if (!CheckUtilizaImpressaoEdoc->Checked() || ComboBoxImpressoras->ItemIndex() <= 0)
        return "";
    return ComboBoxImpressoras->Items->Get(ComboBoxImpressoras->ItemIndex());
}

void TF_CartaCorrecaoEletronicaImpressao::B_PrintClick(rtl::TObject*) {
    // The server print needs this here; baixarPdfCCe repeats it for itself.
    janela_.setarParametrosCookie();
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        const std::string resposta = janela_.ManagerAPI->Get(
            "/ManagerAPIWeb/nfe/imprime", "?DOCUMENTO=CCE&ChaveNota=" + chaveParaURL(janela_.chaveAcesso()) +
                                              "&Impressora=" + CodificaURL(impressoraSelecionada()) +
                                              "&ModoImpressao=Impressora&quantidade=1&Url=0");
        // Raises on an error answer, which keeps the success message below from appearing.
        validaExceptionCCe(resposta, janela_.ManagerAPI->delimitador);
    } else {
        ImprimeArquivo(janela_.baixarPdfCCe());
    }
    MessageDlg(TextosCCe::kImpressoPadrao, mtInformation, {mbOK});
}
