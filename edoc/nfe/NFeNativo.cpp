// NF-e send, resolve, consult and recording of the manager over the in-process fiscal component.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/AbaNFeNativo.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// Shared by the lot send and the single resend, so both convert their text under the same layout.
constexpr const char* kLayout = "pl_010b";

// The tags of a reply the readers did not understand.
TRetornoManager PorTags(const std::string& xml) {
    // Fallback that picks the result straight from the tags. StrToInt throws on a code that is not
    // a number, which is why both callers first check that the reply mentions cStat.
    TRetornoManager r;
    r.situacao = situacaoPorCStat(static_cast<int>(rtl::StrToInt(textoEntre(xml, "<cStat", "</cStat"))));
    r.protocolo = textoEntre(xml, "<nProt", "</nProt");
    r.chaveAcesso = textoEntre(xml, "<chNFe", "</chNFe");
    r.descricaoSituacao = textoEntre(xml, "<xMotivo", "</xMotivo");
    return r;
}

} // namespace

AbaNFeNativo::AbaNFeNativo(IContextoNFeEdoc& contexto, IContextoNativoEdoc& nativo, TTX2NFe& tx2)
    : AbaNFe(contexto, tx2), AbaNativoEdoc(nativo), spdNFe(nativo.ComponenteNFe()),
      spdNFCe(nativo.ComponenteNFCe()), FIs_NFCe(nativo.EmiteNFCe()), vArquivoRTM(nativo.ArquivoRTM()),
      FNomeImpressora(nativo.NomeImpressora()), vSequencialRomaneio(contexto.Estado().vSequencialRomaneio),
      vNumeroTentativas(contexto.Estado().vNumeroTentativas),
      vIntervaloConsulta(contexto.Estado().vIntervaloConsulta) {}

// Sends the selected notes as one lot and records the outcome. Each note is generated as TX2 text,
// the joined text becomes XML, and the XML goes out as an EPEC event or, once signed, as a
// synchronous or asynchronous lot. The dataset is walked again to store receipts and XML, then
// closed and reopened at the end, so a caller must not count on its row position afterwards.
void AbaNFeNativo::enviarLoteNFe(db::TDataSet& query, TRetornoManager& retorno) {
    try {
        // Both refusals come before reservarNFeParaEnvio, so a refused selection leaves with its
        // notes neither reserved nor marked as processing.
        if (TabSheetRomaneio->TabVisible() && romaneioPendenteChaveAdquirente(vSequencialRomaneio)) {
            exibirLog(TraduzMensagemErro(TextosEdocJanela::kChaveAdquirente), clRed);
            return;
        }
        if (TabSheetOrdemCompra->TabVisible() && SelectionMixesEntryAndReturn(query)) {
            MessageDlg(
                "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!",
                mtError, {mbOK});
            return;
        }
        reservarNFeParaEnvio(query);
        exibirLog("Montando lote de envio NFe...", clBlack);
        rtl::TStringList lote;
        lote.LineBreak = "\r\n";
        int quantidade = 0;
        double empresa = 0;
        std::string modelo = "55";
        // The generator works from its own fields, so the tab's environment, emission form and
        // contingency reason must be handed over before the first note is generated.
        TX2->lblAmbiente = lblAmbiente->Caption();
        TX2->formaEmissaoSelecionada = formaEmissaoSelecionada();
        TX2->motivoContingenciaSelecionado = motivoContingenciaSelecionado();
        // It has to be a named object: it lives until the end of the try block and so spans every
        // gerarTX2NFe call in the loop.
        const TLoteAbertoTX2NFe loteTX2(*TX2, query);
        for (query.First(); !query.Eof(); query.Next()) {
            TNFe nota;
            nota.id_nota = static_cast<int32_t>(query.FieldByName("ID_NOTA_FISCAL")->AsInteger());
            // A null form counts as 1. Only notes at form 1 take the form selected on the tab; a
            // note saved with form 4, for instance, keeps it.
            if (query.FieldByName("FORMA_EMISSAO")->Value().AsInteger(1) == 1)
                TX2->aplicarFormaEmissaoNFe(nota);
            setarSituacaoNFeProcessamento(nota.id_nota);
            TX2->validarRegraTransportadora(nota.id_nota);
            TX2->gerarTX2NFe(nota);
            // gerarTX2NFe leaves a list in nota.NFe that this method owns; it is freed on each
            // pass, after its lines have been copied into the lot.
            std::unique_ptr<rtl::TStringList> tx2(nota.NFe);
            lote.AddStrings(*tx2);
            ++quantidade;
            // After the loop these two hold the last note's values. They only feed the effective
            // date for synchronous sending, which is limited to one note, so there the last note
            // is also the only one.
            empresa = empresaDaNotaFiscal(nota.id_nota);
            modelo = modeloDocumentoNFe(nota.id_nota);
            exibirLog("NFe " + query.FieldByName("NUMERO_DOCUMENTO")->AsString() + " adicionado ao lote.",
                      clBlack);
        }
        exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
        const std::string xml = spdNFe->ConverterLoteParaXml(lote.Text(), kLayout);
        // Under EPEC only the signed event is sent. The method returns before any receipt, XML or
        // final situation is recorded and before the e-mails, so the notes remain in processing.
        if (formaEmissaoSelecionada().descricao == "EPEC") {
            const std::string evento =
                spdNFe->MontarEPEC(xml, "1", fusoHorarioUF(spdNFe->UF), dataHoraXml("", DataHoraServidor()));
            spdNFe->EnviarEPEC(spdNFe->AssinarEPEC(evento));
            exibirLog("Finalizada transmissao EPEC", clBlack);
            return;
        }
        const std::string assinado = spdNFe->AssinarNota(xml);
        std::string ambiente = lblAmbiente->Caption();
        if (ambiente.empty())
            ambiente = spdNFe->Ambiente == fiscal::akProducao ? "Produção" : "Homologação";
        // The environment goes in as its first letter, since Copy counts from 1: "Produção" gives
        // "P" and "Homologação" gives "H".
        const rtl::TDateTime vigencia =
            dataVigenciaNotaTecnica("2025.001", modelo, rtl::Copy(ambiente, 1, 1), 1.01, empresa);
        // Synchronous sending needs the effective date to have arrived and at most one note; two
        // notes always go as an asynchronous lot. The lower bound rejects an unset date: a zero
        // TDateTime falls in 1899 and would otherwise count as already in force.
        const bool sincrono =
            rtl::Date() >= vigencia && quantidade <= 1 && vigencia >= rtl::EncodeDate(2025, 1, 1);
        const std::string resposta =
            sincrono ? spdNFe->EnviarNFSincrono("1", assinado) : spdNFe->EnviarNF("1", assinado);
        const TRetornoManager envio = lerRetornoEnvio(resposta);
        ManagerAPI->validaException(resposta);
        exibirLog("Processando retorno...", clBlack);
        TRetornoRecibo recibo;
        // A synchronous reply already carries the result, so its header fields are copied into
        // recibo for the status tests below. The protocol list stays empty here; the note's own
        // result is read from resposta later.
        if (sincrono) {
            recibo.nRec = envio.recibo;
            recibo.cStat = envio.situacao;
            recibo.xMotivo = envio.descricaoSituacao;
            recibo.dhRecbto = envio.dataAutorizacao;
        } else {
            // The tax authority processes the lot meanwhile; consult errors only mean another try.
            rtl::Sleep(5000);
            // A failed consult leaves recibo without the 104 status, so the loop below takes over.
            try {
                recibo = lerRetornoRecibo(spdNFe->ConsultarRecibo(envio.recibo), quantidade);
            } catch (const std::exception&) {
            }
            // Consults again until the lot is reported as processed (104) or the attempts run out.
            // With 3 attempts and an interval of 2000 ms, the waits add up to at most 5 + 3 x 2 =
            // 11 seconds over four consults, and they block the calling thread.
            for (int i = 0; i < vNumeroTentativas && recibo.cStat != "104"; ++i) {
                rtl::Sleep(vIntervaloConsulta);
                try {
                    recibo = lerRetornoRecibo(spdNFe->ConsultarRecibo(envio.recibo), quantidade);
                } catch (const std::exception&) {
                }
            }
        }
        // Receipt and XML are stored for every note before the outcome is examined, so a lot still
        // unprocessed can be found by its receipt in resolverNFeFacade. An empty receipt does not
        // overwrite a number stored earlier.
        for (query.First(); !query.Eof(); query.Next()) {
            const double id = query.FieldByName("ID_NOTA_FISCAL")->AsFloat();
            if (!envio.recibo.empty())
                gravarNumeroRecibo(id, envio.recibo);
            gravarXMLDoArquivo(id, query.FieldByName("CHAVE_ACESSO")->AsString());
        }
        if (sincrono) {
            // Accepts the lot's code (104) as well as the note's own authorisation codes (100 and
            // 150). With any other code the reason is only logged and the note stays in
            // processing.
            if (recibo.cStat == "104" || recibo.cStat == "100" || recibo.cStat == "150") {
                exibirLog("Processando Retorno Sincrono NFe ...", clBlack);
                query.First();
                const double id = query.FieldByName("ID_NOTA_FISCAL")->AsFloat();
                const std::string chave = query.FieldByName("CHAVE_ACESSO")->AsString();
                TRetornoManager consulta;
                lerRetornoSincronoNFe(resposta, consulta, id);
                resolverNFe(id, chave, retorno, consulta);
                if (query.FieldByName("ARQUIVO_NFE")->IsNull())
                    gravarXMLDoArquivo(id, chave);
                habilitaBotoes(true, false);
            } else {
                exibirLog(recibo.cStat + " " + recibo.xMotivo, clRed);
            }
        } else if (recibo.cStat == "104") {
            for (const TRetornoManager& prot : recibo.protNFe) {
                // Protocols are matched by access key, not by position, so the order of the reply
                // does not matter. Locate moves the dataset to the note whose id is read next.
                if (prot.chaveAcesso.empty() || !query.Locate("CHAVE_ACESSO", prot.chaveAcesso))
                    continue;
                const double id = query.FieldByName("ID_NOTA_FISCAL")->AsFloat();
                interpretarRetornoNFe(id, prot, retorno, true, formaEmissaoSelecionada().descricao);
                gravarSituacaoNFe(retorno, true);
                exibirLogRetorno(retorno, "NFe");
            }
        } else {
            // Reached when the lot is still not processed after the last attempt. No situation is
            // written, and the notes wait in processing for a later resolve.
            exibirLog(recibo.xMotivo, clBlack);
        }
        // The authorised notes of the lot are e-mailed quietly, read again with their new situations.
        query.Close();
        query.Open();
        verificaSelecaoReenviarEmail(query, true);
        gerenciaReenvioemails(query, true);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Generates, signs and sends a single note again, then consults the receipt once, without the
// waits of enviarLoteNFe. gravarSituacaoNFe calls it for a note in processing that is flagged
// EPEC, passing its own retorno, so the caller ends up with the result of the resend.
void AbaNFeNativo::reenviarNFe(const std::string& id, TRetornoManager& retorno) {
    try {
        exibirLog("Envio NFe...", clBlack);
        TNFe nota;
        nota.id_nota = static_cast<int32_t>(rtl::StrToInt(id));
        setarSituacaoNFeProcessamento(nota.id_nota);
        TX2->lblAmbiente = lblAmbiente->Caption();
        TX2->gerarTX2NFe(nota);
        std::unique_ptr<rtl::TStringList> tx2(nota.NFe);
        tx2->LineBreak = "\r\n";
        // The lot send does not add this field. It must be in the text before the conversion,
        // because the XML is built and signed from that text.
        tx2->Add("ignorarmodo=true");
        exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
        const std::string xml = spdNFe->AssinarNota(spdNFe->ConverterLoteParaXml(tx2->Text(), kLayout));
        const std::string resposta = spdNFe->EnviarNF("1", xml);
        ManagerAPI->validaException(resposta);
        const TRetornoManager envio = lerRetornoEnvio(resposta);
        exibirLog("Processando retorno...", clBlack);
        // Without 103 there is no accepted lot to consult, so the reason is logged and retorno is
        // left as it came in.
        if (envio.situacao != "103") {
            exibirLog(envio.situacao + " " + envio.descricaoSituacao, clBlack);
            return;
        }
        const TRetornoRecibo recibo = lerRetornoRecibo(spdNFe->ConsultarRecibo(envio.recibo), 1);
        for (TRetornoManager prot : recibo.protNFe) {
            // The lot holds one note, so every protocol belongs to nota and no lookup by key is
            // needed.
            if (!envio.recibo.empty())
                gravarNumeroRecibo(nota.id_nota, envio.recibo);
            const std::string arquivo = xmlDestinatario(prot.chaveAcesso);
            // The same text is stored and attached to the protocol, so the database and the
            // interpretation work from one XML. When no recipient file is found, the stored XML is
            // not touched.
            if (!arquivo.empty()) {
                ::gravarXMLNFe(nota.id_nota, arquivo);
                prot.XML = std::make_shared<rtl::TStringList>();
                prot.XML->SetText(arquivo);
            }
            interpretarRetornoNFe(nota.id_nota, prot, retorno, true, formaEmissaoSelecionada().descricao);
            // The false ends the recursion: gravarSituacaoNFe would otherwise call this method
            // again for as long as the note stayed in processing with the EPEC flag.
            gravarSituacaoNFe(retorno, false);
            exibirLogRetorno(retorno, "NFe");
        }
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Settles notes whose outcome is unknown, by two routes. If the first selected note is in
// processing and its receipt covers several notes, the user may resolve the whole lot from a
// single receipt consult. Otherwise each selected note is resolved on its own.
void AbaNFeNativo::resolverNFeFacade(db::TDataSet& Q_Notas) {
    RichProgresso->Lines->Clear();
    const int16_t codigo = formaEmissaoSelecionada().codigo;
    if (codigo != 1 && codigo != 3) {
        MessageDlg(TextosEdocJanela::kResolveNormal, mtWarning, {mbOK});
        return;
    }
    bool loteInteiro = false;
    try {
        Q_Notas.First();
        const std::string reciboAtual =
            Q_Notas.IsEmpty() ? std::string() : Q_Notas.FieldByName("NUMERO_RECIBO")->AsString();
        if (!reciboAtual.empty() && Q_Notas.FieldByName("SITUACAO")->AsString() == "P") {
            db::TQuery q(nullptr);
            q.SetDatabaseName("Data_Base");
            // The analytic count repeats the total on each row, so one query gives both the notes
            // and their number: a receipt with three notes returns three rows, each with qtde_nfe
            // 3.
            q.SQL().SetText("/*PRG# 6773*/ SELECT count(1)over() qtde_nfe, numero_recibo, chave_acesso,"
                            " id_nota_fiscal, situacao, arquivo_nfe, numero numero_documento"
                            " FROM DURNA_NFE.NOTA_FISCAL WHERE NUMERO_RECIBO = :P_RECIBO");
            q.ParamByName("P_RECIBO").SetAsString(reciboAtual);
            q.Open();
            const int qtde = q.IsEmpty() ? 0 : static_cast<int>(q.FieldByName("qtde_nfe")->AsInteger());
            // With a single note the receipt offers no gain over the per-note route.
            if (qtde > 1) {
                const TRetornoRecibo recibo = lerRetornoRecibo(spdNFe->ConsultarRecibo(reciboAtual), qtde);
                if (recibo.cStat == "104" &&
                    MessageDlg(TextosEdocNativo::kLoteResolver, mtConfirmation, {mbYes, mbNo}) == mrYes) {
                    loteInteiro = true;
                    for (const TRetornoManager& prot : recibo.protNFe) {
                        // Notes of the lot that have left processing since are skipped, so a
                        // situation already settled is not written over.
                        if (prot.chaveAcesso.empty() || !q.Locate("chave_acesso", prot.chaveAcesso) ||
                            q.FieldByName("situacao")->AsString() != "P")
                            continue;
                        const double id = q.FieldByName("id_nota_fiscal")->AsFloat();
                        TRetornoManager consulta, resultado;
                        // The result comes from the receipt reply already in hand, so no consult
                        // per note is needed.
                        preencherRetornoManager(prot, consulta, id);
                        resolverNFe(id, prot.chaveAcesso, resultado, consulta);
                        if (q.FieldByName("arquivo_nfe")->IsNull())
                            gravarXMLDoArquivo(id, prot.chaveAcesso);
                    }
                }
            }
        }
    } catch (const std::exception&) {
        // The whole-lot resolve is a shortcut; the per-note resolve below is the road.
    }
    if (!loteInteiro) {
        if (!verificaSelecaoEnvio("R"))
            return;
        try {
            TRetornoManager retorno;
            for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
                const double id = Q_Notas.FieldByName("ID_NOTA_FISCAL")->AsFloat();
                const std::string chave = Q_Notas.FieldByName("CHAVE_ACESSO")->AsString();
                if (!chave.empty()) {
                    // Back under Normal, a note saved with form 4 is sent in full instead of being
                    // consulted. enviarLoteNFe walks the whole dataset it receives, so Q_NFe is
                    // reopened with just this note.
                    if (formaEmissaoSelecionada().descricao == "Normal" &&
                        Q_Notas.FieldByName("FORMA_EMISSAO")->Value().AsInteger(0) == 4) {
                        Q_NFe->Close();
                        Q_NFe->ParamByName("id_nota_fiscal").SetAsFloat(id);
                        Q_NFe->Open();
                        enviarLoteNFe(*Q_NFe, retorno);
                    } else {
                        exibirLog("Consultando NFe ...", clBlack);
                        TRetornoManager consulta;
                        consultarNFePorChave(chave, consulta, id);
                        resolverNFe(id, chave, retorno, consulta);
                        if (Q_Notas.FieldByName("ARQUIVO_NFE")->IsNull())
                            gravarXMLDoArquivo(id, chave);
                    }
                } else {
                    // Without an access key there is nothing to consult, so the note simply goes
                    // back to being edited.
                    exibirLog("Resolvendo NFe...", clBlack);
                    setarSituacaoNFeDigitacao(id);
                    exibirLog("NFe Resolvida!!", clBlack);
                }
                exibirLog("", clBlack);
            }
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // An error ends the walk, leaving the notes after it unresolved. It goes no further
            // than the log, and the closing steps below still run.
            restaurarSelecao(Q_Notas);
            exibirLog(e.what(), clRed);
        }
    }
    restaurarSelecao(Q_Notas);
    depoisDeResolverNFe(Q_Notas);
}

// Turns a consulted result into the note's recorded situation. Failures are logged and not thrown,
// so a caller looping over notes carries on with the next one.
void AbaNFeNativo::resolverNFe(double id, const std::string&, TRetornoManager& retorno,
                               const TRetornoManager& consulta) {
    try {
        retorno = consulta;
        const std::string& s = consulta.situacao;
        // These situations, the empty one included, are not final and need interpreting first. A
        // final one such as "A" or "C" is recorded just as it was consulted.
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
            exibirLog("Setando parâmetros ...", clBlack);
            exibirLog("Resolvendo NFe...", clBlack);
            interpretarRetornoNFe(id, consulta, retorno, true, "");
        }
        exibirLog("Processando retorno...", clBlack);
        gravarSituacaoNFe(retorno, true);
        exibirLogRetorno(retorno, "NFe");
    } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
    }
}

void AbaNFeNativo::consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id) {
    // A receipt is consulted through the receipt component that issued it.
    const std::string xml = FIs_NFCe ? spdNFCe->ConsultarNF(chave) : spdNFe->ConsultarNF(chave);
    TRetornoManager consulta;
    try {
        consulta = lerRetornoConsulta(xml);
    } catch (const std::exception&) {
        // Without a cStat there is nothing for the tag fallback to read, so the reader's own error
        // goes on to the caller.
        if (!Contains(xml, "cStat"))
            throw;
        consulta = PorTags(xml);
    }
    preencherRetornoManager(consulta, retorno, id);
}

// Reads like consultarNFePorChave but does not pass on the reader's error when cStat is missing: a
// blank result is handed over instead, because the note has already been sent by then.
void AbaNFeNativo::lerRetornoSincronoNFe(const std::string& resposta, TRetornoManager& resultado,
                                         double id_nota_fiscal) {
    TRetornoManager r;
    try {
        r = lerRetornoConsulta(resposta);
    } catch (const std::exception&) {
        if (Contains(resposta, "cStat"))
            r = PorTags(resposta);
    }
    preencherRetornoManager(r, resultado, id_nota_fiscal);
}

void AbaNFeNativo::consultarStatusServicoNFe() {
    // The disabled button doubles as a guard: it is switched off below before the query, so a call
    // made while it is off returns at once.
    if (ValorConfig("codigo_pais_empresa").AsInteger(0) == 5860 || !btnAtualizaStatus->Enabled())
        return;
    const std::string forma = formaEmissaoSelecionada().descricao;
    if (forma == "FS-DA" || forma == "EPEC")
        return;
    try {
        btnAtualizaStatus->Enabled = false;
        exibirLog("Consultando Status do Serviço...", clBlack);
        statusServicoNFe();
        // With an expired certificate neither the timer nor the log is touched, so the messages
        // written during the query stay on screen.
        if (!(DataHoraServidor() > spdNFe->VencimentoCertificado)) {
            TimerAtualizaStatus->Enabled = spdNFe->ModoOperacao != fiscal::moEPEC;
            RichProgresso->Lines->Clear();
        }
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Writes the situation letter to the note; a letter outside the five handled here writes nothing.
// reenviar allows one further send for EPEC notes, and reenviarNFe passes false to keep it at one.
void AbaNFeNativo::gravarSituacaoNFe(TRetornoManager& retorno, bool reenviar) {
    const std::string& s = retorno.situacao;
    if (s == "A") {
        setarSituacaoNFeAutorizada(retorno.protocolo, retorno.dataAutorizacao, retorno.situacao,
                                   retorno.id_documento);
    } else if (s == "G") {
        setarSituacaoNFeDenegada(retorno.id_documento);
    } else if (s == "P") {
        setarSituacaoNFeProcessamento(retorno.id_documento);
        TX2->validarRegraTransportadora(static_cast<int32_t>(retorno.id_documento));
        if (retorno.EPEC && reenviar)
            reenviarNFe(rtl::IntToStr(static_cast<int64_t>(retorno.id_documento)), retorno);
    } else if (s == "D") {
        // Returning the note to form 1 along with editing lets the next enviarLoteNFe apply
        // whatever form is then selected on the tab.
        setarSituacaoNFeDigitacao(retorno.id_documento);
        setarFormaEmissaoNFe(static_cast<int32_t>(retorno.id_documento), 1);
    } else if (s == "C") {
        // The cancellation answers come from the tab's own state, not from the reply, so
        // respostaCancelamento must still hold those for this note.
        setarSituacaoNFeCancelada(retorno.id_documento, retorno.protocoloCancelamento,
                                  retorno.dataCancelamento, retorno.xmlDestinatario, respostaCancelamento);
    }
}
