/*
 * Builds the TX2 text of a CT-e from blocks of field lines read for a whole lot at once. The first
 * CT-e asked for makes lerLote run the lot queries and sort their rows by CT-e into memory; the
 * gerar methods then only copy those blocks into the CT-e's list, in a fixed order, and the
 * finished text is stored on the record. The secret code for the hash and the e-mails are read
 * apart, when first needed. A CT-e outside the open lot goes the same way as a lot of one.
 */
#include "edoc/tx2/U_TX2CTe.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "edoc/tx2/TagsCTeSQL.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace {

// One line a query: a dataset rebuilds its text from the lines on every open, and the header's hundreds
// of fields would each be a line.
std::string UmaLinha(std::string sql) {
    // The texts passed here must hold no `--` comment: with the line breaks gone it would run to
    // the end of the statement.
    std::replace(sql.begin(), sql.end(), '\n', ' ');
    return sql;
}

// The id a lot row belongs to: its first column.
int32_t Dono(const db::TDataSet& q) {
    // Holds only for queries that put the id first; the header queries put it last and do not come
    // through here.
    return static_cast<int32_t>(q.Fields()[0]->AsInteger());
}

// A row's field lines as the writer gives them; `dono` leaves out the first column, the id the row belongs
// to, and the last, its key, is never written.
CamposTX2 Campos(const db::TDataSet& q, bool dono = true) {
    return camposTX2(q, dono ? 1 : 0, 1);
}

BlocoTX2 Bloco(const char* abre, const db::TDataSet& q, const char* fecha) {
    return {abre, fecha, Campos(q)};
}

// Vehicles and drivers: a row with a free-observation field goes as an observation block.
BlocoTX2 BlocoOuObservacao(const char* abre, const db::TDataSet& q, const char* fecha) {
    // The test is on a field of the row, so one query can give both kinds of block and they keep
    // the order of its rows.
    if (q.FieldByName("xCampo_89")->IsNull())
        return Bloco(abre, q, fecha);
    return Bloco("incluirObsCont", q, "salvarObsCont");
}

void Acrescenta(rtl::TStrings& lista, const std::vector<BlocoTX2>& blocos) {
    for (const BlocoTX2& b : blocos) {
        lista.Add(b.abre);
        acrescentarCamposTX2(lista, b.campos);
        lista.Add(b.fecha);
    }
}

} // namespace

TTX2CTe::TTX2CTe(rtl::TComponent* owner) : rtl::TComponent(owner) {
    // The queries belong to this component, which frees them; the pointers kept in the members do
    // not own them.
    auto cria = [this](const char* nome, const std::string& sql) {
        auto* q = rtl::NewOwned<db::TQuery>(this);
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(UmaLinha(sql));
        return q;
    };
    // A lot query starts without text, as the number of its places is not known yet. What is kept
    // is the function that writes the text, found again by the query's address when defineLote
    // needs it.
    auto criaLote = [&](const char* nome, TextoLote texto) {
        db::TQuery* q = cria(nome, "");
        consultasLote_[q] = {texto, {}};
        return q;
    };
    Qr_ReformaTributariaAtivaCTE = criaLote("Qr_ReformaTributariaAtivaCTE", tagscte::ReformaTributaria);
    // This query and Q_TagsCTeVeiculos are bound to a single CT-e and serve validarCamposCTe; the
    // generation reads the same texts through their lot copies.
    Q_TagsCTe = cria("Q_TagsCTe", tagscte::Cabecalho("= :id_cte"));
    Q_TagsCTeInfNFe = criaLote("Q_TagsCTeInfNFe", tagscte::DocumentosNFe);
    Q_TagsCTeInfOutros = criaLote("Q_TagsCTeInfOutros", tagscte::DocumentosOutros);
    Q_TagsCTeCompPrest = criaLote("Q_TagsCTeCompPrest", tagscte::Componentes);
    Q_TagsCTeCarga = criaLote("Q_TagsCTeCarga", tagscte::Carga);
    Q_TagsCTeSeguro = criaLote("Q_TagsCTeSeguro", tagscte::Seguro);
    // the previous emitter, the previous documents and the multimodal references come from the same rows
    Q_CTeDocAnteriores = criaLote("Q_CTeDocAnteriores", tagscte::DocumentosAnteriores);
    Q_TagsCTeComplemento = criaLote("Q_TagsCTeComplemento", tagscte::Complemento);
    Q_TagsCTeComplementoCompPrest =
        criaLote("Q_TagsCTeComplementoCompPrest", tagscte::ComplementoComponentes);
    Q_TagsCTeValePedagio = criaLote("Q_TagsCTeValePedagio", tagscte::ValePedagio);
    Q_TagsCTeVeiculos = cria("Q_TagsCTeVeiculos", tagscte::Veiculos("= :id_cte"));
    Q_TagsCTeMotoristas = criaLote("Q_TagsCTeMotoristas", tagscte::Motoristas);
    Q_EnvEmail = criaLote("Q_EnvEmail", tagscte::EmailDestinatarios);
    cabecalhoLote_ = criaLote("Q_TagsCTeLote", tagscte::Cabecalho);
    envio_ = cria("Q_TagsCTeEnvio", tagscte::CabecalhoEnvio());
    veiculosLote_ = criaLote("Q_TagsCTeVeiculosLote", tagscte::Veiculos);
    // The CSRT stays out of the window's parameter query: it is read only to form the hash.
    csrt_ = criaLote("Q_CSRTCTe", tagscte::CSRT);
    // The text is stored on each CT-e of a lot: its statement is kept prepared.
    gravacao_ = cria("Q_GravaTX2CTe", GravaTX2CTe);
}

TTX2CTe::~TTX2CTe() = default;

void TTX2CTe::iniciarLoteTX2(const std::vector<int32_t>& ctes) {
    // Nothing is read here: the queries run when the first CT-e of the lot is generated. A lot
    // still open is dropped with all it had read.
    lote_ = std::make_unique<LoteTX2CTe>(ctes);
}

void TTX2CTe::encerrarLoteTX2() {
    lote_.reset();
}

void TTX2CTe::registrarFormaEmissaoTX2(int32_t id_cte) {
    // Matters only once the lot has been read: before that, the reading to come finds the current
    // values by itself. The mark makes the header take its send fields from the database again.
    if (lote_ && lote_->lido && lote_->Contem(id_cte))
        lote_->alterados.insert(id_cte);
}

TLoteAbertoTX2CTe::TLoteAbertoTX2CTe(TTX2CTe& tx2, db::TDataSet& ctes) : tx2_(tx2) {
    tx2_.iniciarLoteTX2(DocumentosDoLote(ctes, "ID_CTE"));
}

LoteTX2CTe& TTX2CTe::loteDoCTe(int32_t id_cte, std::unique_ptr<LoteTX2CTe>& avulso) {
    // `avulso` owns the lot made for a CT-e that is not in the open one, so it must outlive the
    // reference returned. The open lot is left as it is.
    LoteTX2CTe* lote = lote_ && lote_->Contem(id_cte) ? lote_.get() : nullptr;
    if (!lote) {
        avulso = std::make_unique<LoteTX2CTe>(std::vector<int32_t>{id_cte});
        lote = avulso.get();
    }
    // Later CT-e of the same lot find it already read and run none of the block queries again.
    if (!lote->lido)
        lerLote(*lote);
    return *lote;
}

// Sets a lot query's text for the places of the lot, unless it has it already, and binds the lot's CT-e
// to them; a place left over is bound to Null.
void TTX2CTe::defineLote(db::TQuery& q, const std::vector<int32_t>& ctes) {
    // Only queries made by criaLote are registered; `at` throws for any other.
    ConsultaLote& consulta = consultasLote_.at(&q);
    q.Close();
    const size_t lugares = LugaresDoLote(ctes.size());
    // The text depends only on the number of places, so a lot with the same number keeps the
    // statement and just binds new values. The parameter pointers are valid for the current text
    // alone, and are therefore looked up again after each change of it.
    if (consulta.lugares.size() != lugares) {
        q.SQL().SetText(UmaLinha(consulta.texto("IN " + ListaNotasSQL(ctes.size()))));
        consulta.lugares.clear();
        for (size_t i = 1; i <= lugares; ++i)
            consulta.lugares.push_back(&q.ParamByName("nota_" + std::to_string(i)));
    }
    // Null in an IN list matches no row, so spare places add nothing: were 3 CT-e given 5 places,
    // the last two would be Null and the rows still those of the 3.
    for (size_t i = 0; i < lugares; ++i)
        consulta.lugares[i]->SetValue(i < ctes.size() ? rtl::Variant(ctes[i]) : rtl::Variant());
}

void TTX2CTe::lerLote(LoteTX2CTe& lote) {
    // Starts from an empty lot with the same CT-e. If an earlier reading failed halfway, its
    // blocks are still there, and since the rows are appended they would otherwise come out twice.
    lote = LoteTX2CTe(lote.CTes());
    const std::vector<int32_t>& ctes = lote.CTes();
    auto doCTe = [&](const db::TDataSet& q) -> CTeDoLoteTX2& { return lote.CTe(Dono(q)); };
    try {
        defineLote(*Qr_ReformaTributariaAtivaCTE, ctes);
        percorrerTX2(*Qr_ReformaTributariaAtivaCTE, [&](const db::TDataSet& q) {
            doCTe(q).reformaTributaria =
                static_cast<int>(q.FieldByName("TRIBUTARIA_ATIVA")->Value().AsInteger(0));
        });
    } catch (const std::exception&) {
        // without the switch the reform's fields stay out
        for (auto& [id, d] : lote.dados)
            d.reformaTributaria = 0;
    }
    // The headers, by tax-reform switch: the header takes it as its parameter.
    std::map<int, std::vector<int32_t>> porReforma;
    // One run of the header query for each value of the switch: with CT-e 10 and 12 at 1 and CT-e
    // 11 at 0, it runs first for 11 and then for 10 and 12 together.
    for (const auto& [id, d] : lote.dados)
        porReforma[d.reformaTributaria].push_back(id);
    for (const auto& [reforma, ids] : porReforma) {
        // The places come first: a change of text may rebuild the parameters, so the two below are
        // bound after it, on every run.
        defineLote(*cabecalhoLote_, ids);
        cabecalhoLote_->ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetAsInteger(reforma);
        // the hash is formed for each CT-e: read at its build
        cabecalhoLote_->ParamByName("hashCSRT").SetValue(rtl::Variant());
        percorrerTX2(*cabecalhoLote_, [&](const db::TDataSet& q) {
            // The field names are taken from the first header row ever read and kept for later
            // lots, as the query's columns do not change. The last column, the CT-e's id, is left
            // out. Each name is kept with its `=`, the way its line begins.
            if (camposCabecalho_.empty())
                for (int i = 0; i + 1 < q.FieldCount(); ++i) {
                    const std::string& nome = q.Fields()[i]->FieldName();
                    camposCabecalho_.push_back({nome + "=", tagscte::CampoDoEnvio(nome)});
                }
            CTeDoLoteTX2& d = lote.CTe(static_cast<int32_t>(q.Fields()[q.FieldCount() - 1]->AsInteger()));
            d.id3 = q.FieldByName("ID_3")->AsString();
            d.cabecalho = Campos(q, false);
        });
    }
    // Runs a lot query and appends one block a row to the list `destino` points at, in the CT-e
    // that owns the row; the blocks of a CT-e thus keep the query's order.
    auto blocos = [&](db::TQuery& q, std::vector<BlocoTX2> CTeDoLoteTX2::*destino, auto&& bloco) {
        defineLote(q, ctes);
        percorrerTX2(q, [&](const db::TDataSet& r) { (doCTe(r).*destino).push_back(bloco(r)); });
    };
    auto cada = [](const char* abre, const char* fecha) {
        return [=](const db::TDataSet& r) { return Bloco(abre, r, fecha); };
    };
    blocos(*Q_TagsCTeInfNFe, &CTeDoLoteTX2::documentos, [](const db::TDataSet& r) {
        return r.FieldByName("mod_605")->IsNull() ? Bloco("incluirInfNFe", r, "salvarInfNFe")
                                                  : Bloco("incluirInfNF", r, "salvarInfNF");
    });
    blocos(*Q_TagsCTeInfOutros, &CTeDoLoteTX2::outros, cada("incluirInfOutros", "salvarInfOutros"));
    blocos(*Q_TagsCTeCompPrest, &CTeDoLoteTX2::componentes, cada("incluirComp", "salvarComp"));
    blocos(*Q_TagsCTeCarga, &CTeDoLoteTX2::carga, cada("incluirinfQ", "salvarinfQ"));
    blocos(*Q_TagsCTeSeguro, &CTeDoLoteTX2::seguros, cada("incluirseg", "salvarseg"));
    // ID_CTE, EMITENTE, the emitter's four fields, the previous key, the multimodal key, the order
    defineLote(*Q_CTeDocAnteriores, ctes);
    // One row feeds up to three places, picked by the number of columns skipped at each end. Of
    // the nine columns, (2, 3) leaves 2 to 5, the emitter; (6, 2) leaves only column 6, the
    // previous key; (7, 1) only column 7, the multimodal key.
    percorrerTX2(*Q_CTeDocAnteriores, [&](const db::TDataSet& r) {
        CTeDoLoteTX2& d = doCTe(r);
        // The first row flagged 1 gives the emitter; later flagged rows of the same CT-e add only
        // their documents.
        if (!d.emitenteAnterior && r.Fields()[1]->AsInteger() == 1)
            d.emitenteAnterior = camposTX2(r, 2, 3);
        // written only under an emitter
        d.anteriores.push_back({"incluiridDocAntEle", "salvaridDocAntEle", camposTX2(r, 6, 2)});
        if (!r.Fields()[7]->IsNull())
            d.multimodais.push_back(
                {"incluirinfCTeMultimodal", "salvarinfCTeMultimodal", camposTX2(r, 7, 1)});
    });
    defineLote(*Q_TagsCTeComplemento, ctes);
    // A Null complement id becomes 0, which both the search for components and the writing take as
    // a complement without any.
    percorrerTX2(*Q_TagsCTeComplemento, [&](const db::TDataSet& r) {
        doCTe(r).complementos.push_back(
            {Campos(r), static_cast<int32_t>(r.FieldByName("ID_CTE_COMPLEMENTO")->Value().AsInteger(0)), {}});
    });
    // the components go only under their complemented CT-e
    std::map<int32_t, ComplementoTX2*> complementos;
    // The map points into the vectors, so it is built only after every complement is in place: one
    // more push_back could move them and leave the pointers dangling.
    for (auto& [id, d] : lote.dados)
        for (ComplementoTX2& c : d.complementos)
            if (c.id > 0)
                complementos[c.id] = &c;
    if (!complementos.empty()) {
        defineLote(*Q_TagsCTeComplementoCompPrest, ctes);
        percorrerTX2(*Q_TagsCTeComplementoCompPrest, [&](const db::TDataSet& r) {
            // In this query the first column is the id of the complemented CT-e, not of the CT-e
            // in the lot; a row whose id is not in the map is passed over.
            const auto c = complementos.find(Dono(r));
            if (c != complementos.end())
                c->second->componentes.push_back(Bloco("incluircompComp", r, "salvarcompComp"));
        });
    }
    blocos(*Q_TagsCTeValePedagio, &CTeDoLoteTX2::valesPedagio, cada("incluirvalePed", "salvarvalePed"));
    blocos(*veiculosLote_, &CTeDoLoteTX2::veiculos,
           [](const db::TDataSet& r) { return BlocoOuObservacao("incluirveic", r, "salvarveic"); });
    blocos(*Q_TagsCTeMotoristas, &CTeDoLoteTX2::motoristas,
           [](const db::TDataSet& r) { return BlocoOuObservacao("incluirmoto", r, "salvarmoto"); });
    // Set last, so that a reading cut short by an exception still counts as not done and the next
    // CT-e starts it over.
    lote.lido = true;
}

void TTX2CTe::lerCSRT(LoteTX2CTe& lote) {
    // Read for the whole lot on the first CT-e that needs a hash. A CT-e without a row keeps
    // `csrt` unset, and hashResponsavel then gives no hash.
    defineLote(*csrt_, lote.CTes());
    percorrerTX2(*csrt_, [&](const db::TDataSet& q) {
        CTeDoLoteTX2& d = lote.CTe(Dono(q));
        d.csrt = q.FieldByName("CSRT_RESP_TECNICO")->AsString();
        d.chave = q.FieldByName("CHAVE_ACESSO")->AsString();
    });
    lote.csrtLido = true;
}

void TTX2CTe::lerEmails(LoteTX2CTe& lote) {
    defineLote(*Q_EnvEmail, lote.CTes());
    percorrerTX2(*Q_EnvEmail, [&](const db::TDataSet& q) {
        // The id is found by name here, since the row is taken field by field and not as a block.
        lote.CTe(static_cast<int32_t>(q.FieldByName("ID_CTE")->AsInteger()))
            .emails.push_back({q.FieldByName("ENTIDADE")->AsString(),
                               q.FieldByName("ID_ENTIDADE")->AsString(), q.FieldByName("NOME")->AsString(),
                               q.FieldByName("EMAIL")->AsString()});
    });
    lote.emailsLidos = true;
}

// The hash covers the CT-e's own key: the record's, else the one stored on the CT-e.
std::string TTX2CTe::hashResponsavel(const TCTe& cte, LoteTX2CTe& lote) {
    // An empty result means no hash, and the header is then written without asking for one. That
    // is the case without a parameter query, with the option off, or when the code or the key is
    // missing.
    if (!Q_Parametros)
        return {};
    // Left open afterwards, so the next CT-e of the lot does not run it again.
    if (!Q_Parametros->Active())
        Q_Parametros->Open();
    if (Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value().AsInteger(0) != 1)
        return {};
    if (!lote.csrtLido)
        lerCSRT(lote);
    const CTeDoLoteTX2& d = lote.CTe(cte.id_cte);
    if (!d.csrt)
        return {};
    // A key of blanks on the record counts as none. This runs before the header sets
    // `chave_acesso`, so the record may well come without it.
    const std::string chave = rtl::Trim(cte.chave_acesso).empty() ? d.chave : cte.chave_acesso;
    if (rtl::Trim(chave).empty() || d.csrt->empty())
        return {};
    return hashCSRT(*d.csrt, chave);
}

void TTX2CTe::gerarTX2CTe(TCTe& cte) {
    cte.CTe = new rtl::TStringList();   // the caller owns and frees it
    std::unique_ptr<LoteTX2CTe> avulso; // a CT-e outside the open lot is a lot of its own
    LoteTX2CTe& lote = loteDoCTe(cte.id_cte, avulso);
    // Formed before the header, which passes it as a parameter to the query of the send fields.
    const std::string hash = hashResponsavel(cte, lote);
    gerarTX2CTeCabecalho(cte, lote, hash);
    const CTeDoLoteTX2& d = lote.CTe(cte.id_cte);
    // The calls below set the order of the blocks in the text; each one appends to the end of the
    // list.
    gerarTX2CTeInfDoc(cte, d);
    gerarTX2CTeComp(cte, d);
    gerarTX2CTeInfQ(cte, d);
    gerarTX2CTeSeguro(cte, d);
    gerarTX2CTeDocAnterior(cte, d);
    gerarTX2CTeMultimodal(cte, d);
    gerarTX2CTeComplemento(cte, d);
    gerarTX2CTeValePed(cte, d);
    gerarTX2CTeVeiculos(cte, d);
    gerarTX2CTeMotoristas(cte, d);
    // Without a callback to report to, the e-mails are not even read and the text has no
    // `emaildestinatario` line.
    if (destinatariosEmail) {
        if (!lote.emailsLidos)
            lerEmails(lote);
        montarEmailDestinatariosCTe(cte, d);
    }
    // Comes last, so the stored copy is the complete text.
    gravarTX2CTe(cte, *gravacao_);
}

// The header as the lot read it; the fields the send has recorded on the CT-e since, and the hash, read now.
void TTX2CTe::gerarTX2CTeCabecalho(TCTe& cte, LoteTX2CTe& lote, const std::string& hash) {
    const CTeDoLoteTX2& d = lote.CTe(cte.id_cte);
    // Skips the three characters before the key and takes the next 44, positions 4 to 47. An ID_3
    // that is empty or Null leaves the key blank, and the generation stops below.
    cte.chave_acesso = rtl::Copy(d.id3, 4, 44);
    if (rtl::Trim(cte.chave_acesso).empty())
        throw rtl::Exception(TextosTX2::kChaveNaoGerada);
    std::optional<CamposTX2> doEnvio;
    // The extra query runs only for a CT-e with a hash or one marked by registrarFormaEmissaoTX2;
    // for the others the lines read with the lot are enough.
    if (!hash.empty() || lote.alterados.count(cte.id_cte)) {
        // Set before the opening, so the query is closed on the exceptions below too.
        rtl::ScopeExit fecha([&] { envio_->Close(); });
        abrirTagsTX2(*envio_, {{"id_cte", cte.id_cte},
                               {"hashCSRT", hash.empty() ? rtl::Variant() : rtl::Variant(hash)}});
        if (envio_->IsEmpty())
            throw rtl::Exception(TextosTX2::kChaveNaoGerada);
        doEnvio = Campos(*envio_, false);
    }
    rtl::TStrings& lista = *cte.CTe;
    lista.Add("incluirCTe");
    if (!doEnvio) {
        acrescentarCamposTX2(lista, d.cabecalho);
        lista.Add("salvarCTe");
        return;
    }
    // The lines come in the order of the fields, each field's line only when it is not null.
    auto linha = d.cabecalho.begin();
    auto novo = doEnvio->begin();
    auto comeca = [](const std::string& l, const std::string& inicio) {
        // `inicio` ends in `=`, so a field does not match another whose name merely begins with
        // its own.
        return l.compare(0, inicio.size(), inicio) == 0;
    };
    for (const CampoCabecalho& campo : camposCabecalho_) {
        // When the next line is not this field's, the field was Null in the lot and has no line to
        // copy or skip.
        const bool lida = linha != d.cabecalho.end() && comeca(*linha, campo.inicio);
        if (!campo.doEnvio) {
            if (lida)
                lista.Add(*linha++);
            continue;
        }
        // The lot's line of a send field is dropped even if there is no new one: a field that has
        // become Null since must vanish from the text.
        if (lida)
            ++linha;
        if (novo != doEnvio->end() && comeca(*novo, campo.inicio))
            lista.Add(*novo++);
    }
    lista.Add("salvarCTe");
}

bool TTX2CTe::validarCamposCTe(const std::string& identificacao, double id_cte,
                               const TEscreveLog& exibirLog) {
    // Both queries stay open while validarTagsCTe reads them, and are closed on every way out,
    // exceptions included.
    rtl::ScopeExit fecha([&] {
        Q_TagsCTeVeiculos->Close();
        Q_TagsCTe->Close();
    });
    Q_TagsCTeVeiculos->Close();
    Q_TagsCTeVeiculos->ParamByName("id_cte").SetAsFloat(id_cte);
    Q_TagsCTeVeiculos->Open();
    Q_TagsCTe->Close();
    Q_TagsCTe->ParamByName("id_cte").SetAsFloat(id_cte);
    // The validation runs without the hash and with the reform switch at 0, whatever the CT-e's
    // own switch is.
    Q_TagsCTe->ParamByName("hashCSRT").SetValue(rtl::Variant());
    Q_TagsCTe->ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetAsInteger(0);
    Q_TagsCTe->Open();
    return validarTagsCTe(identificacao, *Q_TagsCTeVeiculos, *Q_TagsCTe, exibirLog);
}

void TTX2CTe::montarEmailDestinatariosCTe(TCTe& cte, const CTeDoLoteTX2& d) {
    std::string lista;
    // Addresses are joined by commas, with none before the first. A recipient without one is
    // reported in three messages and passed over; the generation goes on.
    for (const EmailTX2& e : d.emails) {
        const std::string email = rtl::Trim(e.email);
        if (!email.empty()) {
            lista += (lista.empty() ? "" : ",") + email;
            continue;
        }
        destinatariosEmail("Email não enviado ao " + e.entidade, vcl::clRed);
        destinatariosEmail(TextosTX2::kEmailFaturamento, vcl::clRed);
        destinatariosEmail(e.entidade + ": " + e.idEntidade + " - " + e.nome, vcl::clRed);
    }
    // The line is written even when no address was found, with nothing after the `=`.
    cte.CTe->Add("emaildestinatario=" + lista);
}

void TTX2CTe::gerarTX2CTeInfDoc(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.documentos);
    Acrescenta(*cte.CTe, d.outros);
}

void TTX2CTe::gerarTX2CTeComp(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.componentes);
}
void TTX2CTe::gerarTX2CTeInfQ(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.carga);
}
void TTX2CTe::gerarTX2CTeSeguro(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.seguros);
}

void TTX2CTe::gerarTX2CTeDocAnterior(TCTe& cte, const CTeDoLoteTX2& d) {
    // Without an emitter the whole group is left out, previous documents included, as their blocks
    // sit between its opening and closing lines.
    if (!d.emitenteAnterior)
        return;
    cte.CTe->Add("incluiremiDocAnt");
    acrescentarCamposTX2(*cte.CTe, *d.emitenteAnterior);
    Acrescenta(*cte.CTe, d.anteriores);
    cte.CTe->Add("salvaremiDocAnt");
}

void TTX2CTe::gerarTX2CTeMultimodal(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.multimodais);
}

void TTX2CTe::gerarTX2CTeComplemento(TCTe& cte, const CTeDoLoteTX2& d) {
    for (const ComplementoTX2& c : d.complementos) {
        cte.CTe->Add("incluirinfCTeComp");
        acrescentarCamposTX2(*cte.CTe, c.campos);
        cte.CTe->Add("salvarinfCTeComp");
        // The components follow the closing line of their own complement and come before the next
        // complement, which is what ties them to it.
        if (c.id > 0)
            gerarTX2CTeCompComp(c, cte);
    }
}

void TTX2CTe::gerarTX2CTeCompComp(const ComplementoTX2& complemento, TCTe& cte) {
    Acrescenta(*cte.CTe, complemento.componentes);
}

void TTX2CTe::gerarTX2CTeValePed(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.valesPedagio);
}
void TTX2CTe::gerarTX2CTeVeiculos(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.veiculos);
}
void TTX2CTe::gerarTX2CTeMotoristas(TCTe& cte, const CTeDoLoteTX2& d) {
    Acrescenta(*cte.CTe, d.motoristas);
}

void gravarTX2CTe(const TCTe& cte) {
    // The query made here lasts until the call returns; a caller with many CT-e should pass a kept
    // one instead.
    gravarTX2CTe(cte, *NewQuery({GravaTX2CTe}));
}

void gravarTX2CTe(const TCTe& cte, db::TQuery& gravacao) {
    try {
        // A CT-e without a list stores an empty text. Failures while binding or executing end in
        // the catch below, so the caller is not told that the copy was not stored.
        gravacao.ParamByName("arquivo_tx2").SetAsMemo(cte.CTe ? cte.CTe->Text() : std::string());
        gravacao.ParamByName("id_cte").SetAsFloat(cte.id_cte);
        gravacao.ExecSQL();
    } catch (const std::exception&) {
        // the send goes on without the copy
    }
    // a kept query does not hold on to the last text
    if (db::TParam* p = gravacao.Params().FindParam("arquivo_tx2"))
        p->Clear();
}
