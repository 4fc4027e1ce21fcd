// "Inserir Condutor" of both managers: a further driver of each ticked authorised manifest, posted to the
// document-manager server as an event (each value encoded on its own) and kept as a driver row. The
// event's sequence follows the drivers the manifest already holds, so a second inclusion is no duplicate.
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/mdfe/AbaMDFe.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/mdfe/U_GravacaoMDFe.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/CommonHelpers.h"
#include "platform/db/TransactionGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace TMC = TextosMDFe;

// Includes one chosen driver in the ticked manifests, one manifest at a time. The click handler
// reads the selection, lets the concrete manager prepare its server client, and only then starts
// the inclusion, which picks a driver, loads that driver's data and walks the selection. For a
// manifest, the event is posted first and the driver row is written after it, inside a transaction
// of its own. Failures travel up as exceptions to the click handler, which restores the selection
// and logs the text in red.
void AbaMDFe::btnInserirCondutorClick(rtl::TObject*) {
    try {
        selecionarMDFe();
        if (!prepararServidorCondutorMDFe())
            return;
        inserirCondutorMDFe();
    } catch (const rtl::EAbort&) {
        // An abort keeps its type and is not logged; the handler below would show it as an error
        // and restore the selection.
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoMDFe(*Q_MDFeSelecionado);
        exibirLog(e.what(), clRed);
    }
}

rtl::Variant AbaMDFe::selecionarCondutorMDFe() {
    // The search form is created on first use and then kept in its global, so later inclusions
    // reuse it.
    if (!F_PesquisaGlobal5)
        Application->CreateForm(F_PesquisaGlobal5);
    return F_PesquisaGlobal5->Open(MDFeSQL::PesquisaCondutores, 1, 3, 1, pgWordSearch, "");
}

// A null code means no driver was chosen and ends the inclusion silently, while a code without a
// data row is reported in the log. Nothing is posted in either case.
void AbaMDFe::inserirCondutorMDFe() {
    const rtl::Variant codigo = selecionarCondutorMDFe();
    if (codigo.IsNull())
        return;
    auto condutor = NewQuery({MDFeSQL::Q_DadosCondutorMDFe});
    condutor->ParamByName("codigo").SetValue(codigo);
    condutor->Open();
    exibirLog("Configurando a Inserção do Condutor...", clBlack);
    if (condutor->IsEmpty()) {
        exibirLog("Condutor " + codigo.AsString() + TMC::kCondutorNaoLocalizado, clRed);
        return;
    }
    // Reopened so that the situations tested below are read again after the driver search.
    Q_MDFeSelecionado->Close();
    Q_MDFeSelecionado->Open();
    for (Q_MDFeSelecionado->First(); !Q_MDFeSelecionado->Eof(); Q_MDFeSelecionado->Next()) {
        // Tested row by row, not up front: with "A", "A" and then another situation, the first two
        // inclusions are already committed and stay, and the walk ends at the third row.
        if (Q_MDFeSelecionado->FieldByName("SITUACAO_MDFE")->AsString() != "A") {
            MessageDlg(TMC::kCondutorAutorizada, mtWarning, {mbOK});
            RichProgresso->Lines->Clear();
            return;
        }
        const double id = Q_MDFeSelecionado->FieldByName("ID_MDFE")->AsFloat();
        exibirLog("Configurando a Inserção do Condutor...", clBlack);
        // One transaction for each manifest, so a failure at a later one does not undo the drivers
        // already included.
        db::TransactionGuard transacao(*Q_MDFeSelecionado->Database());
        try {
            auto m = abrirDoMDFe(MDFeSQL::EncerramentoMDFe, id);
            auto sequencia = abrirDoMDFe(MDFeSQL::SequenciaCondutorMDFe, id);
            rtl::TStringList campos;
            campos.Add(
                linhaFormulario("ChaveNota", chaveParaURL(m->FieldByName("CHAVE_ACESSO")->AsString())));
            campos.Add(linhaFormulario("DHEvento", m->FieldByName("DATA_HORA_EVENTO")->AsString()));
            campos.Add(linhaFormulario("NumProtocolo", m->FieldByName("NUMERO_PROTOCOLO")->AsString()));
            // The same text goes to the server and into the driver row, which keeps both
            // numberings in step.
            const std::string numeroEvento = sequencia->Fields()[0]->AsString();
            campos.Add(linhaFormulario("SequenciaEvento", numeroEvento));
            campos.Add(linhaFormulario("Documento", "ICO"));
            campos.Add(linhaFormulario("NomeCondutor", condutor->FieldByName("NOME")->AsString()));
            campos.Add(linhaFormulario("CPFCondutor", condutor->FieldByName("CPF_CNPJ")->AsString()));
            exibirLog("Carregando dados Condutor...", clBlack);
            exibirLog("Recebendo Retorno...", clBlack);
            ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/mdfe/inccond", campos));
            // The row is written only after validaException has let the answer through; a throw
            // there skips both the insert and the commit.
            gravarCondutorMDFe(*condutor, id, numeroEvento);
            transacao.Commit();
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            MessageDlg(TMC::kErroCondutor, mtError, {mbOK});
            // The dialog gives the general message and the exception carries the detail to the
            // log; it also ends the walk over the remaining manifests.
            throw rtl::Exception(e.what());
        }
    }
}

void AbaMDFe::gravarCondutorMDFe(db::TDataSet& condutor, double id_mdfe, const std::string& sequenciaEvento) {
    if (condutor.IsEmpty())
        return;
    auto q = NewQuery({MDFeSQL::InsereCondutorMDFe});
    q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
    q->ParamByName("id_entidade").SetValue(condutor.FieldByName("ID_ENTIDADE")->Value());
    q->ParamByName("nome").SetAsString(condutor.FieldByName("NOME")->AsString());
    q->ParamByName("cpf").SetAsString(condutor.FieldByName("CPF_CNPJ")->AsString());
    q->ParamByName("sequencia").SetAsString(sequenciaEvento);
    q->ExecSQL();
}
