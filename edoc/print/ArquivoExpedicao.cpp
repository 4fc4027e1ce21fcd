/*
 * Makes the dispatch file of each note in its customer's layout and queues it as an e-mail
 * notification in the database. enviarArquivosExpedicao walks the notes, camposLayoutExpedicao
 * reads the layout's fields, sqlDadosExpedicao selects them for the note, conteudoArquivoExpedicao
 * writes the text, and notificarArquivoExpedicaoEmail stores one notification per address. Fields
 * meet data columns by index, so both must keep the layout's order. campoAtual_ carries the field
 * being formatted, so that an error can name it; FcontrolaExibicaoMSGExpedicao and
 * vExisteAutoTexto decide the closing log line.
 */
#include "edoc/print/ArquivoExpedicao.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "edoc/TextoAnsi.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Mask.h"

namespace TX = TextosExpedicao;
using rtl::Variant;

namespace {

// Two statements must agree on this view: the column check in camposLayoutExpedicao and the data
// select in sqlDadosExpedicao.
const char* const kViewDadosExpedicao = "DURNA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC";
// The layout's fields in layout order: the data view's column, its caption and its mask (:id_layout).
const char* const Q_LayoutArquivoCampos =
    "/*PRG# 6773*/ SELECT CAMPO, DESCRICAO, FORMATO FROM DURNA_VEN.V_ARQUIVO_EXPEDICAO"
    " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :id_layout ORDER BY ORDEM";

std::string TrocaExpedicao(const std::string& s, const std::string& de, const std::string& para) {
    return rtl::StringReplace(s, de, para, {rtl::rfReplaceAll});
}

// One short-lived statement of one value.
Variant ValorExpedicao(const std::string& sql,
                       std::initializer_list<std::pair<const char*, Variant>> params) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params)
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    // No row gives a default Variant, not an exception.
    return q.IsEmpty() ? Variant() : q.Fields()[0]->Value();
}

bool ComecaExpedicao(const std::string& s, const std::string& inicio) {
    // compare stops at the text's own end, so a text shorter than the prefix just differs. Case
    // counts: "DATA" does not begin with "Data".
    return s.compare(0, inicio.size(), inicio) == 0;
}

bool NumericoExpedicao(const db::TField& f) {
    return f.DataType() == db::ftFloat || f.DataType() == db::ftCurrency || f.DataType() == db::ftBCD;
}

// Which columns are numbers: by the declared type, or, for a column the statement leaves untyped (an
// expression of the view), by its first value that is not null; a null first row does not make it text.
std::vector<bool> ColunasNumericas(db::TDataSet& dados, size_t n) {
    // aberta marks the columns still undecided and abertas counts them, so that the row scan can
    // stop once the last one is settled.
    std::vector<bool> numerica(n), aberta(n);
    size_t abertas = 0;
    for (size_t i = 0; i < n; ++i) {
        const db::TField& f = *dados.Fields()[static_cast<int>(i)];
        numerica[i] = NumericoExpedicao(f);
        const db::TFieldDef* def = dados.FieldDefs().Find(f.FieldName());
        if (!numerica[i] && def && def->DeclType.empty()) {
            aberta[i] = true;
            ++abertas;
        }
    }
    // This scan moves the cursor, so it runs before the writers, which call First() again, and not
    // within their loops. A column that is null in every row stays text.
    for (dados.First(); abertas > 0 && !dados.Eof(); dados.Next())
        for (size_t i = 0; i < n; ++i) {
            const db::TField& f = *dados.Fields()[static_cast<int>(i)];
            if (!aberta[i] || f.IsNull())
                continue;
            const rtl::VarType tipo = f.Value().Type();
            numerica[i] = tipo == rtl::VarType::Integer || tipo == rtl::VarType::Real;
            aberta[i] = false;
            --abertas;
        }
    return numerica;
}

// A null under a mask of nines is a blank; anything else goes through the mask.
std::string NumeroEmBranco(const db::TField& f, const std::string& m) {
    // Under "999" a null gives one space, whatever the mask's width; under "000" it still goes to
    // the database as a null.
    if (f.IsNull() && ComecaExpedicao(m, "9"))
        return " ";
    std::string r;
    formatarNumeroMascara(m, r, f.Value());
    return r;
}

// The caption is tried before the mask, and the order of the tests decides: "Data Hora" begins
// with "Data", so its value goes out raw for PassoDataMascara to shape and does not reach the hour
// rule. A "Texto Fixo" field has no value of its own; its mask is the constant to write.
std::string BaseLarguraFixa(const db::TField& f, const std::string& nome, const std::string& m) {
    if (ComecaExpedicao(nome, "Texto Fixo"))
        return m;
    if (ComecaExpedicao(nome, "Data"))
        return f.AsString();
    // "HORA" may stand anywhere in the caption, in any case. Otherwise a mask opening with 0 or 9
    // means a number, a null counting as 0, and any other mask only lends its length: "AB" under
    // "XXXXX" gets three spaces behind it.
    std::string r;
    if (rtl::Pos("HORA", rtl::UpperCase(nome)) > 0)
        formatarDataMascara(f.AsString(), m, r);
    else if (ComecaExpedicao(m, "0") || ComecaExpedicao(m, "9"))
        formatarNumeroMascara(m, r, f.IsNull() ? Variant(0.0) : f.Value());
    else
        completarDireita(m, f.Value(), r);
    return r;
}

// The rules for the later fields of a delimited line. Nothing is padded here, because the
// separator and not the position marks where a field ends.
std::string BaseDelimitada(const db::TField& f, const std::string& nome, const std::string& m,
                           const std::string& s) {
    // A constant holding the separator would open an extra column, so with ";" the mask "A;B" is
    // written as "A B".
    if (ComecaExpedicao(nome, "Texto Fixo"))
        return TrocaExpedicao(m, s, " ");
    if (rtl::Pos("HORA", rtl::UpperCase(nome)) > 0) {
        std::string r;
        formatarDataMascara(f.AsString(), m, r);
        return r;
    }
    if (ComecaExpedicao(nome, "Zeros"))
        return m;
    // Commas become points in the whole text, so "12,50" is written as "12.50".
    return TrocaExpedicao(f.AsString(), ",", ".");
}

// A date in the short format is written through the mask as a date; other text through an edit mask of 9s.
std::string PassoDataMascara(const std::string& b, const std::string& nome, const std::string& m,
                             bool mascara) {
    rtl::TDateTime data = 0;
    // Tried first and for any text, a constant included: what reads as a date takes the mask as a
    // date format. The rest goes on to the edit mask or comes back unchanged.
    if (rtl::TryStrToDate(b, data))
        return rtl::FormatDateTime(m, data);
    // mascara is false for the T and J formats, which therefore keep text that is not a date as it
    // stands.
    if (mascara && rtl::Pos("9", m) > 0 && !ComecaExpedicao(nome, "Texto Fixo"))
        return vcl::FormatMaskText(m, b);
    return b;
}

// The text rules of the T format. The mask of a "Texto Fixo" or "Zeros" field goes out untouched
// here, because LinhaT turns the commas of the fields after the first into points when it joins
// them.
std::string BaseTexto(const db::TField& f, const std::string& nome, const std::string& m) {
    if (ComecaExpedicao(nome, "Texto Fixo") || ComecaExpedicao(nome, "Zeros"))
        return m;
    if (rtl::Pos("HORA", rtl::UpperCase(nome)) > 0) {
        std::string r;
        formatarDataMascara(f.AsString(), m, r);
        return r;
    }
    return TrocaExpedicao(f.AsString(), ",", ".");
}

std::string LinhaDelimitada(db::TDataSet& dados, const std::vector<CampoExpedicao>& campos,
                            const std::vector<bool>& numericas, const std::string& s, std::string& atual) {
    std::string linha;
    for (size_t i = 0; i < campos.size(); ++i) {
        const db::TField& f = *dados.Fields()[static_cast<int>(i)];
        const std::string& nome = campos[i].descricao;
        const std::string& m = campos[i].mascara;
        // Set before the formatting, so that an exception leaves the failing field's position and
        // caption, such as "3 - Peso", with the caller.
        atual = std::to_string(i + 1) + " - " + nome;
        if (i == 0) {
            linha += numericas[i] ? NumeroEmBranco(f, m)
                                  : rtl::Trim(PassoDataMascara(BaseLarguraFixa(f, nome, m), nome, m, true));
            continue;
        }
        const std::string v = numericas[i]
                                  ? NumeroEmBranco(f, m)
                                  : rtl::Trim(PassoDataMascara(BaseDelimitada(f, nome, m, s), nome, m, true));
        // An empty value or a blank from NumeroEmBranco leaves just the separator, so the column
        // count holds: "A", "" and "B" give "A;;B".
        linha += rtl::Trim(s + v);
    }
    return linha;
}

std::string LinhaT(db::TDataSet& dados, const std::vector<CampoExpedicao>& campos,
                   const std::vector<bool>& numericas, std::string& atual) {
    std::string linha;
    for (size_t i = 0; i < campos.size(); ++i) {
        const db::TField& f = *dados.Fields()[static_cast<int>(i)];
        const std::string& nome = campos[i].descricao;
        const std::string& m = campos[i].mascara;
        atual = std::to_string(i + 1) + " - " + nome;
        // The first field goes trimmed, without the date step.
        if (i == 0) {
            linha += rtl::Trim(numericas[i] ? NumeroEmBranco(f, m) : BaseTexto(f, nome, m));
            continue;
        }
        std::string v;
        // After the first field a missing number is written as the number 0.
        if (numericas[i])
            formatarNumeroMascara(m, v, f.IsNull() ? Variant(0.0) : f.Value());
        else
            v = PassoDataMascara(BaseTexto(f, nome, m), nome, m, false);
        // Commas inside the value become points before the joining comma goes in front: "12,50"
        // gives ",12.50", and an empty value still gives ",".
        linha += rtl::Trim("," + TrocaExpedicao(v, ",", "."));
    }
    return linha;
}

std::string JsonExpedicao(db::TDataSet& dados, const std::vector<CampoExpedicao>& campos,
                          const std::vector<bool>& numericas, std::string& atual) {
    // ordered_json keeps the keys in the order they are added, which is the layout's. Captions are
    // the keys, so of two fields with the same caption only the later value remains.
    nlohmann::ordered_json linhas = nlohmann::ordered_json::array();
    for (dados.First(); !dados.Eof(); dados.Next()) {
        nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
        for (size_t i = 0; i < campos.size(); ++i) {
            const db::TField& f = *dados.Fields()[static_cast<int>(i)];
            const std::string& nome = campos[i].descricao;
            atual = std::to_string(i + 1) + " - " + nome;
            if (numericas[i]) {
                // Numbers ignore the mask here, and a missing one is a JSON null instead of a
                // blank or a 0.
                objeto[nome] = f.IsNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(f.AsFloat());
                continue;
            }
            const std::string b = ComecaExpedicao(nome, "Texto Fixo") ? campos[i].mascara : f.AsString();
            objeto[nome] = PassoDataMascara(b, nome, campos[i].mascara, false);
        }
        linhas.push_back(std::move(objeto));
    }
    // One line without indentation. Under the default handler a byte sequence that is not valid
    // UTF-8 would throw; replace writes the substitute character in its place.
    return linhas.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\r\n";
}

} // namespace

void formatarNumeroMascara(const std::string& mascara, std::string& resultado, const Variant& valor) {
    // In Oracle's number format the point is the decimal mark and a comma would group digits. A
    // leading FM is dropped because the statement adds its own and the mask's length sets the
    // width.
    const std::string m = TrocaExpedicao(TrocaExpedicao(mascara, ",", "."), "FM", "");
    // FM drops Oracle's sign blank and padding, LPAD widens the text to the mask's length and TRIM
    // takes the outer blanks off: 7 gives "007" under "000" and "7" under "999". A number too
    // large for the mask comes back as # signs.
    resultado = ValorExpedicao(
                    " SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL",
                    {{"VALOR", valor}, {"MASCARA", Variant(m)}})
                    .AsString();
    // A comma in the mask asks for a decimal comma in the result: 12.5 under "000,00" is formatted
    // as "012.50" and handed back as "012,50".
    if (rtl::Pos(",", mascara) > 0)
        resultado = TrocaExpedicao(resultado, ".", ",");
}

void formatarDataMascara(const std::string& valor, const std::string& mascara, std::string& resultado) {
    // The mask is an Oracle date format here, not the FormatDateTime one PassoDataMascara uses. A
    // text Oracle cannot read as that date raises, and enviarArquivoExpedicao logs it with the
    // field's caption; an empty text is a null to Oracle and gives a null.
    resultado =
        ValorExpedicao(" SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL ",
                       {{"VALOR", Variant(valor)}, {"MASCARA", Variant(TrocaExpedicao(mascara, ",", "."))}})
            .AsString();
}

void completarDireita(const std::string& mascara, const Variant& valor, std::string& resultado) {
    // Oracle treats an empty string as null, and RPAD of a null is null. A single space in its
    // place lets the field keep its full width.
    const bool vazio = valor.IsNull() || valor.AsString().empty();
    // RPAD cuts as well as pads: with a mask of three characters "ABCDE" becomes "ABC", and "A"
    // gets two spaces behind it.
    resultado = ValorExpedicao(" SELECT  RPAD(:VALOR, :TAMANHO) as RESULTADO FROM DUAL ",
                               {{"VALOR", vazio ? Variant(std::string(" ")) : valor},
                                {"TAMANHO", Variant(static_cast<int64_t>(rtl::Length(mascara)))}})
                    .AsString();
}

std::string conteudoArquivoExpedicao(db::TDataSet& dados, const std::vector<CampoExpedicao>& campos,
                                     const std::string& formato, std::string& campoAtual) {
    const std::vector<bool> numericas = ColunasNumericas(dados, campos.size());
    if (formato == "J")
        return JsonExpedicao(dados, campos, numericas, campoAtual);
    std::string texto;
    if (formato == "E") {
        for (size_t i = 0; i < campos.size(); ++i)
            texto += (i ? ";" : "") + campos[i].descricao;
        texto += "\r\n";
    }
    for (dados.First(); !dados.Eof(); dados.Next()) {
        std::string linha;
        if (formato == "P")
            linha = LinhaDelimitada(dados, campos, numericas, ";", campoAtual);
        else if (formato == "I")
            linha = LinhaDelimitada(dados, campos, numericas, "|", campoAtual);
        else if (formato == "T")
            linha = LinhaT(dados, campos, numericas, campoAtual);
        else
            for (size_t i = 0; i < campos.size(); ++i) {
                const db::TField& f = *dados.Fields()[static_cast<int>(i)];
                const std::string& nome = campos[i].descricao;
                const std::string& m = campos[i].mascara;
                campoAtual = std::to_string(i + 1) + " - " + nome;
                if (formato == "E") {
                    // E takes the fixed-width rules but trims the padding off again, as ";"
                    // already parts its columns.
                    linha += (i ? ";" : "") +
                             (numericas[i]
                                  ? NumeroEmBranco(f, m)
                                  : rtl::Trim(PassoDataMascara(BaseLarguraFixa(f, nome, m), nome, m, true)));
                } else {
                    // With no separator a reader can go only by position, so the spaces
                    // completarDireita added to a text have to stay.
                    linha += numericas[i] ? NumeroEmBranco(f, m)
                                          : PassoDataMascara(BaseLarguraFixa(f, nome, m), nome, m, true);
                }
            }
        texto += linha + "\r\n";
    }
    return texto;
}

std::vector<CampoExpedicao> camposLayoutExpedicao(double id_layout) {
    // The view's own columns: a layout names one of them or it does not reach the SQL.
    db::TQuery colunas(nullptr);
    colunas.SetDatabaseName("Data_Base");
    // The false condition brings the column descriptions without reading a row.
    colunas.SQL().SetText(std::string("SELECT * FROM ") + kViewDadosExpedicao + " WHERE 1 = 0");
    colunas.Open();
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(Q_LayoutArquivoCampos);
    q.ParamByName("id_layout").SetValue(Variant(id_layout));
    q.Open();
    std::vector<CampoExpedicao> campos;
    for (; !q.Eof(); q.Next()) {
        const std::string campo = rtl::Trim(q.FieldByName("CAMPO")->AsString());
        // One unknown column drops the whole layout: the exception names its position and
        // enviarArquivosExpedicao logs it and moves on to the next note.
        const db::TField* coluna = colunas.FindField(campo);
        if (!coluna)
            throw rtl::Exception(TX::kFormatoInicio + std::to_string(campos.size() + 1) + " - " + campo +
                                 TX::kFormatoFim + TX::kCampoIndisponivel);
        // Q_LocalizaFormatoCampo has no statement of its own: a value's mask is the FORMATO read here.
        campos.push_back({coluna->FieldName(), q.FieldByName("DESCRICAO")->AsString(),
                          q.FieldByName("FORMATO")->AsString()});
    }
    return campos;
}

// Column names cannot be bound as parameters, so they become part of the text; pass only fields
// that came from camposLayoutExpedicao, and at least one, or the select list is empty.
std::string sqlDadosExpedicao(const std::vector<CampoExpedicao>& campos) {
    std::string sql = "SELECT";
    // Fields A and B give "SELECT  TMP.A ,TMP.B", in the order the writers later index them by.
    for (size_t i = 0; i < campos.size(); ++i)
        sql += std::string(i ? " ,TMP." : "  TMP.") + campos[i].campo;
    return sql + " FROM ( SELECT V.* FROM " + kViewDadosExpedicao +
           " V WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ) TMP";
}

bool TArquivoExpedicao::formatoLayoutExpedicao(std::string& formato, double layout) {
    // This FORMATO is the letter of the file's kind, unlike the FORMATO of a field, which is its
    // mask.
    formato = rtl::Trim(ValorExpedicao("/*PRG# 6773*/ SELECT FORMATO FROM DURNA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                                       " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :id",
                                       {{"id", Variant(layout)}})
                            .AsString());
    return !formato.empty();
}

void TArquivoExpedicao::enviarArquivosExpedicao(db::TDataSet& notas) {
    // Makes the two setup lines appear once per run, at the first note that passes the checks, not
    // at each note.
    bool primeira = true;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        FcontrolaExibicaoMSGExpedicao = 0;
        // Q_VerificaLayoutExp has no statement of its own: the layout's ATIVO and EXPEDICAO come with the
        // customer's row.
        db::TQuery cliente(nullptr);
        cliente.SetDatabaseName("Data_Base");
        cliente.SQL().SetText(
            "/*PRG# 6773*/ SELECT C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC, L.ATIVO,"
            " L.EXPEDICAO FROM DURNA_FIN.CLIENTE C JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
            " LEFT JOIN DURNA_VEN.LAYOUT_ARQUIVO_EXP_REC L"
            " ON L.ID_LAYOUT_ARQUIVO_EXP_REC = C.ID_LAYOUT_ARQUIVO_EXP_REC WHERE E.ID_ENTIDADE = "
            ":id_entidade");
        cliente.ParamByName("id_entidade").SetValue(notas.FieldByName("ID_ENTIDADE_DEST")->Value());
        cliente.Open();
        // A recipient without a customer row is passed over without a log line.
        if (cliente.IsEmpty())
            continue;
        const double layout = cliente.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsFloat();
        const std::string entidade = notas.FieldByName("ID_ENTIDADE_DEST")->AsString();
        const std::string nomeLayout = cliente.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsString();
        // Only an explicit 0 stops the note here. A null, as the LEFT JOIN gives for a customer
        // without a layout, goes on to the checks below.
        if (!cliente.FieldByName("ATIVO")->IsNull() &&
            cliente.FieldByName("ATIVO")->Value().AsInteger(0) == 0) {
            exibirLog(TX::kNaoAtivoInicio + nomeLayout + TX::kNaoAtivoMeio + entidade + TX::kNaoAtivoFim,
                      vcl::clRed);
            continue;
        }
        if (!cliente.FieldByName("EXPEDICAO")->IsNull() &&
            cliente.FieldByName("EXPEDICAO")->Value().AsInteger(0) == 0) {
            exibirLog(TX::kNaoAtivoInicio + nomeLayout + TX::kNaoAtivoMeio + entidade + TX::kNaoExpedicaoFim,
                      vcl::clRed);
            continue;
        }
        // Comes after the layout's flags, so an inactive layout is logged even for a customer who
        // does not take the file by e-mail.
        if (cliente.FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")->Value().AsInteger(0) != 1)
            continue;
        if (primeira) {
            exibirLog(TX::kConfigurando, vcl::clBlack);
            exibirLog(TX::kCarregando, vcl::clBlack);
            primeira = false;
        }
        std::vector<CampoExpedicao> campos;
        // A layout that cannot be read costs only its own note; the rest of the list still runs.
        try {
            campos = camposLayoutExpedicao(layout);
        } catch (const std::exception& e) {
            exibirLog(e.what(), vcl::clRed);
            continue;
        }
        if (!campos.empty())
            enviarArquivoExpedicao(campos, notas.FieldByName("NUMERO_DOCUMENTO")->AsString(),
                                   notas.FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                   notas.FieldByName("NOME_DEST")->AsString(), layout,
                                   notas.FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                                   notas.FieldByName("ID_ENTIDADE_DEST")->AsFloat());
    }
    // The flag is reset at each note, so it speaks for the last one alone: if that note was
    // skipped or failed, the closing line is left out.
    if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
        exibirLog(TX::kFinalizado, vcl::clBlack);
}

void TArquivoExpedicao::enviarArquivoExpedicao(const std::vector<CampoExpedicao>& campos,
                                               const std::string& numero, double empresa, const std::string&,
                                               double layout, double id_nota, double id_entidade) {
    db::TQuery email(nullptr);
    email.SetDatabaseName("Data_Base");
    // Both statements take the addresses of type 'FA'; with porEmpresa the company must also have
    // a row in PARAMETROS. :codigo_empresa exists only in that text, hence the guarded bind below.
    email.SQL().SetText(porEmpresa ? "/*PRG# 6773*/ SELECT E.EMAIL FROM DURNA_VEN.ENTIDADE_EMAIL E"
                                     " JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = :codigo_empresa"
                                     " WHERE E.ID_ENTIDADE = :id_entidade AND E.TIPO = 'FA'"
                                   : "/*PRG# 6773*/ SELECT E.EMAIL FROM DURNA_VEN.ENTIDADE_EMAIL E"
                                     " WHERE E.ID_ENTIDADE = :id_entidade AND E.TIPO = 'FA'");
    email.ParamByName("id_entidade").SetValue(Variant(id_entidade));
    if (porEmpresa)
        email.ParamByName("codigo_empresa").SetValue(Variant(empresa));
    email.Open();

    db::TQuery dados(nullptr);
    dados.SetDatabaseName("Data_Base");
    dados.SQL().SetText(sqlDadosExpedicao(campos));
    dados.ParamByName("ID_NOTA_FISCAL").SetValue(Variant(id_nota));
    dados.Open();
    if (dados.IsEmpty()) {
        exibirLog(TX::kSemDados, vcl::clRed);
        FcontrolaExibicaoMSGExpedicao = 0;
        return;
    }
    FcontrolaExibicaoMSGExpedicao = 1;
    // Cleared so that an error raised before the first field does not name a field of the previous
    // note.
    campoAtual_.clear();
    try {
        std::string formato;
        formatoLayoutExpedicao(formato, layout);
        static const std::vector<std::string> kTipos{"T", "P", "F", "J", "E", "I"};
        // An empty or unlisted format ends the note here, before a file is made.
        if (std::find(kTipos.begin(), kTipos.end(), formato) == kTipos.end())
            return;
        const std::string extensao = formato == "J" ? ".json" : formato == "E" ? ".csv" : ".txt";
        const std::string arquivo =
            gravarArquivoLayoutExpedicao(dados, campos, formato, "EXPEDICAO_NF" + numero + extensao);
        // Set up once the file exists, so it goes whether the notifications are stored, there is
        // no address or something raises; the attachment rows hold their own copy of the bytes.
        // The error_code form keeps a failed removal from throwing while another exception is
        // under way.
        rtl::ScopeExit remove([&] {
            std::error_code ec;
            std::filesystem::remove(arquivo, ec);
        });
        int enderecos = 0;
        // Each address gets its own notification and attachment; the count shows afterwards
        // whether there was any address at all.
        for (email.First(); !email.Eof(); email.Next(), ++enderecos)
            notificarArquivoExpedicaoEmail(arquivo, email.FieldByName("EMAIL")->AsString(), empresa, numero,
                                           id_nota);
        if (enderecos == 0) {
            exibirLog(TX::kSemEmail + numero + "!", vcl::clRed);
            FcontrolaExibicaoMSGExpedicao = 0;
        }
    } catch (const std::exception& e) {
        exibirLog(TX::kFormatoInicio + campoAtual_ + TX::kFormatoFim + e.what(), vcl::clRed);
        FcontrolaExibicaoMSGExpedicao = 0;
    }
}

std::string TArquivoExpedicao::gravarArquivoLayoutExpedicao(db::TDataSet& dados,
                                                            const std::vector<CampoExpedicao>& campos,
                                                            const std::string& formato,
                                                            const std::string& nome) {
    const std::string texto = conteudoArquivoExpedicao(dados, campos, formato, campoAtual_);
    // The user's private folder: the name is predictable, so it must not be a place others can write.
    const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), nome);
    // The same note number gives the same name again, so a leftover of an earlier run is removed
    // before the write. A file that is not there is no error in this form.
    std::error_code ec;
    std::filesystem::remove(arquivo, ec);
    // Converted last and in one go, the JSON format included; masks and padding were worked out on
    // the unconverted text.
    rtl::WriteNewFile(arquivo, Utf8ParaAnsi(texto));
    return arquivo;
}

void TArquivoExpedicao::notificarArquivoExpedicaoEmail(const std::string& arquivo,
                                                       const std::string& endereco, double empresa,
                                                       const std::string& /*numero*/, double id_nota) {
    db::TQuery texto(nullptr);
    texto.SetDatabaseName("Data_Base");
    texto.SQL().SetText(
        "/*PRG# 6773*/ SELECT A.MENSAGEM, A.ASSUNTO, P.REMETENTE_DEFAULT"
        " FROM DURNA_VEN.PARAMETROS V"
        " JOIN DURNA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = V.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"
        " JOIN DURNA.PROCESSO_NOTIFICACAO P ON P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO"
        " WHERE V.CODIGO_EMPRESA = :codigo_empresa AND A.ID_PROCESSO_NOTIFICACAO = 7");
    texto.ParamByName("codigo_empresa").SetValue(Variant(empresa));
    texto.Open();
    // Kept as a member because enviarArquivosExpedicao reads it for the closing line. Without a
    // template the method logs and returns without raising, so the caller still counts the
    // address.
    vExisteAutoTexto = !texto.IsEmpty();
    if (!vExisteAutoTexto) {
        exibirLog(TX::kSemAutoTexto, vcl::clRed);
        return;
    }
    // The callback is optional; without it "<NUMERO_PEDIDO>" is simply taken out of the subject
    // and the message.
    const std::string pedido = numeroPedido ? numeroPedido(id_nota) : std::string();
    const auto troca = [&](const std::string& s) {
        return rtl::StringReplace(s, "<NUMERO_PEDIDO>", pedido, {rtl::rfReplaceAll, rtl::rfIgnoreCase});
    };
    try {
        // The notification and its attachment are one: a failure leaves neither.
        db::TransactionGuard transacao(*db::Session->OpenDatabase("Data_Base"));
        // Drawn ahead of both inserts, since the notification has it as its key and the attachment
        // points to it.
        const Variant id = Variant(ProximoSequencial("DURNA.SQ_NOTIFICACAO"));
        // Sending is not done here: the row is stored with ENVIADO 0, under the same process 7 the
        // template was selected by.
        auto n =
            NewQuery({"/*PRG# 6773*/ INSERT INTO DURNA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO,"
                      " DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM,"
                      " ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES (:id, 7, SYSDATE, TRIM(USER), 'E',"
                      " :remetente, :destinatario, :assunto, :mensagem, 0, 'DURNA_NFE.NOTA_FISCAL', :chave,"
                      " :codigo_empresa)"});
        n->ParamByName("id").SetValue(id);
        n->ParamByName("remetente").SetValue(texto.FieldByName("REMETENTE_DEFAULT")->Value());
        n->ParamByName("destinatario").SetValue(Variant(endereco));
        n->ParamByName("assunto").SetValue(Variant(troca(texto.FieldByName("ASSUNTO")->AsString())));
        n->ParamByName("mensagem").SetValue(Variant(troca(texto.FieldByName("MENSAGEM")->AsString())));
        n->ParamByName("chave").SetValue(Variant(rtl::FloatToStr(id_nota)));
        n->ParamByName("codigo_empresa").SetValue(Variant(empresa));
        n->ExecSQL();
        auto a = NewQuery({"/*PRG# 6773*/ INSERT INTO DURNA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO,"
                           " ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO) VALUES (:id_anexo, :id, :anexo, :nome)"});
        a->ParamByName("id_anexo").SetValue(Variant(ProximoSequencial("DURNA.SQ_NOTIFICACAO_ANEXO")));
        a->ParamByName("id").SetValue(id);
        // Read as binary so that the attachment gets the bytes as written; a text stream on
        // Windows would turn each "\r\n" into "\n".
        std::ifstream in(arquivo, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        a->ParamByName("anexo").SetAsBlob(bytes.str());
        // Only the file's own name is stored, such as "EXPEDICAO_NF123.txt", not the path of the
        // private folder.
        a->ParamByName("nome").SetValue(Variant(std::filesystem::path(arquivo).filename().string()));
        a->ExecSQL();
        // Must stay behind both inserts: leaving the block without it is what undoes them.
        transacao.Commit();
    } catch (const std::exception& e) {
        // The exception ends here, so the caller goes on to the next address.
        exibirLog(TX::kErroNotificacao + std::string(e.what()), vcl::clRed);
    }
}
