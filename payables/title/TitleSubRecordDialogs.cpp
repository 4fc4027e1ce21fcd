// The title form's companion dialogs of costs, occurrences and attachments: binding the pages' components,
// creating the dialogs once with the form and opening the pages' queries at each show.
#include "payables/TitlePageHelpers.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

// Pairs each component name of the form's resource with the member that will point to it, so a
// component renamed in the resource has to be renamed here as well. The three Liga calls come
// after the binding because the members are unset before it.
void TF_Titulo_Pagar_Detalhe::LigaSubregistros() {
    BindResourceFields(*this, "payables/title/U_Titulo_Pagar_Detalhe.dfm",
                       {{"Q_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar},
                        {"Upd_Custo_Titulo_Pagar", Upd_Custo_Titulo_Pagar},
                        {"DS_Custo_Titulo_Pagar", DS_Custo_Titulo_Pagar},
                        {"Q_Total_Custo", Q_Total_Custo},
                        {"DS_Total_Custo", DS_Total_Custo},
                        {"Edit2", Edit2},
                        {"SpeedButton4", SpeedButton4},
                        {"SpeedButton5", SpeedButton5},
                        {"lblTabelaRateio", lblTabelaRateio},
                        {"DBText27", DBText27},
                        {"DBText28", DBText28},
                        {"DBText29", DBText29},
                        {"Q_HistoricoOcorrencia", Q_HistoricoOcorrencia},
                        {"Upd_HistoricoOcorrencia", Upd_HistoricoOcorrencia},
                        {"DS_HistoricoOcorrencia", DS_HistoricoOcorrencia},
                        {"DBGrid8", DBGrid8},
                        {"PopupMenu4", PopupMenu4},
                        {"Adiciona2", Adiciona2},
                        {"Exclui2", Exclui2},
                        {"Q_HistoricoCancelamento", Q_HistoricoCancelamento},
                        {"DS_HistoricoCancelamento", DS_HistoricoCancelamento},
                        {"Q_TituloPagarAnexos", Q_TituloPagarAnexos},
                        {"UPD_TituloPagarAnexos", UPD_TituloPagarAnexos},
                        {"DS_TituloPagarAnexos", DS_TituloPagarAnexos},
                        {"DB_Anexos", DB_Anexos},
                        {"cxGridAnexosDBTV", cxGridAnexosDBTV},
                        {"cxGridAnexosDBTVNOME_ARQUIVO", cxGridAnexosDBTVNOME_ARQUIVO},
                        {"B_AdicionaAnexos", B_AdicionaAnexos},
                        {"B_ModificaAnexos", B_ModificaAnexos},
                        {"B_ExcluiAnexos", B_ExcluiAnexos},
                        {"PopupMenu8", PopupMenu8},
                        {"AdicionaAnexos1", AdicionaAnexos1},
                        {"ModificaAnexos1", ModificaAnexos1},
                        {"ExcluiAnexos1", ExcluiAnexos1},
                        {"B_AnexosNotaEntrada", B_AnexosNotaEntrada},
                        {"SpeedButton6", SpeedButton6},
                        {"PopupMenu6", PopupMenu6},
                        {"Vencimentos1", Vencimentos1}});
    LigaCustos();
    LigaOcorrencias();
    LigaAnexos();
}

// Builds the three dialogs and gives each one this title form. Any earlier set is freed first, so
// a second call replaces the dialogs instead of leaving two sets alive. They are created on the
// application and kept in globals, so the end of the title form does not free them by itself;
// LiberaDialogos does.
void TF_Titulo_Pagar_Detalhe::CriaDialogos() {
    LiberaDialogos();
    CreateForm<TF_Titulo_Pagar_Detalhe_Custo>(Application, F_Titulo_Pagar_Detalhe_Custo);
    F_Titulo_Pagar_Detalhe_Custo->LigaTitulo(this);
    CreateForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(Application, F_Titulo_Pagar_Detalhe_Ocorrencia);
    F_Titulo_Pagar_Detalhe_Ocorrencia->LigaTitulo(this);
    CreateForm<TF_Titulo_Pagar_Detalhe_Anexos>(Application, F_Titulo_Pagar_Detalhe_Anexos);
    F_Titulo_Pagar_Detalhe_Anexos->LigaTitulo(this);
    // Status 0 is the one case in which the attachment's file is stored; any other status leaves
    // it alone. The lambda keeps a pointer to this form, so the dialog must be freed before the
    // form goes away.
    F_Titulo_Pagar_Detalhe_Anexos->OnCommit = [this](uint8_t status) {
        if (status == 0)
            GravaArquivoAnexo();
    };
}

// FreeAndNil also clears the global, so a repeated call, or the one at the start of CriaDialogos,
// finds null and does nothing.
void TF_Titulo_Pagar_Detalhe::LiberaDialogos() {
    FreeAndNil(F_Titulo_Pagar_Detalhe_Custo);
    FreeAndNil(F_Titulo_Pagar_Detalhe_Ocorrencia);
    FreeAndNil(F_Titulo_Pagar_Detalhe_Anexos);
}

// Loads the pages for the title now in the row, so it has to run after the form has moved to that
// title.
void TF_Titulo_Pagar_Detalhe::AbreSubregistros() {
    const rtl::Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    ReabreCustos();
    ReabreTotalCusto();
    ReabreOcorrencias();
    ReabreAnexos();
    // This query names its parameter sequencial_titulo, not SEQUENCIAL_TITULO_PAGAR as the
    // occurrence query does. Opening it fires the AfterOpen handler that formats VALOR.
    TitlePages::Reabre(Q_HistoricoCancelamento, {{"sequencial_titulo", chave}});
}
