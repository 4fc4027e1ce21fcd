inherited F_Banco_Detalhe: TF_Banco_Detalhe
  Width = 660
  Height = 420
  Caption = 'Detalhes do Banco'
  object DS_Banco: TDataSource
  end
  object Q_TipoCodBar: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = UpdateSQL_TipoCodBar
  end
  object UpdateSQL_TipoCodBar: TUpdateSQL
  end
  object DS_TipoCodBar: TDataSource
    DataSet = Q_TipoCodBar
  end
  object Q_HistConcBanco: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = UpdateSQL_HistConcBanco
  end
  object UpdateSQL_HistConcBanco: TUpdateSQL
  end
  object DS_HistConcBanco: TDataSource
    DataSet = Q_HistConcBanco
  end
  object PopupMenuExtrato: TPopupMenu
    object MenuItem1: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object MenuItem2: TMenuItem
      Caption = 'Modifica'
      ShortCut = 32781
    end
    object MenuItem3: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object Q_ProdutoFinanceiro: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_ProdutoFinanceiro
  end
  object Upd_ProdutoFinanceiro: TUpdateSQL
  end
  object DS_ProdutosFinanceiros: TDataSource
    DataSet = Q_ProdutoFinanceiro
  end
  object Panel_Cabecalho: TPanel
    Top = 37
    Width = 660
    Height = 64
    Align = alTop
    BevelOuter = bvNone
    object lblBanco: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 14
      Caption = 'Banco'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 20
      Width = 60
      Height = 21
      DataSource = DS_Banco
      DataField = 'CODIGO_BANCO'
    end
    object lblNome: TLabel
      Left = 76
      Top = 4
      Width = 150
      Height = 14
      Caption = 'Nome'
    end
    object DBEdit2: TDBEdit
      Left = 76
      Top = 20
      Width = 260
      Height = 21
      DataSource = DS_Banco
      DataField = 'NOME'
    end
    object lblPaginaWeb: TLabel
      Left = 344
      Top = 4
      Width = 150
      Height = 14
      Caption = 'Página Web'
    end
    object DBEdit3: TDBEdit
      Left = 344
      Top = 20
      Width = 180
      Height = 21
      DataSource = DS_Banco
      DataField = 'HOME_PAGE'
    end
    object DBCheckBox1: TDBCheckBox
      Left = 532
      Top = 22
      Width = 130
      Height = 17
      Caption = 'Banco Correspondente'
      DataSource = DS_Banco
      DataField = 'BANCO_CORRESPONDENTE'
      ValueChecked = '1'
      ValueUnchecked = '0'
    end
  end
  object PageControl1: TPageControl
    Top = 101
    Width = 660
    Height = 319
    Align = alClient
    ActivePage = TabPagamentoEletronico
    object TabPagamentoEletronico: TTabSheet
      Caption = 'Pagamento Eletrônico'
      PageControl = PageControl1
      object lblGeraRemessa: TLabel
        Left = 8
        Top = 8
        Width = 150
        Height = 14
        Caption = 'Gera Remessa'
      end
      object edtGeraRemessa: TDBEdit
        Left = 8
        Top = 24
        Width = 300
        Height = 21
        DataSource = DS_Banco
        DataField = 'REMESSA_PAGAMENTO_ELETRONICO'
        CharCase = ecLowerCase
      end
      object lblProcessaRetorno: TLabel
        Left = 8
        Top = 52
        Width = 150
        Height = 14
        Caption = 'Processa Retorno'
      end
      object edtProcessaRetorno: TDBEdit
        Left = 8
        Top = 68
        Width = 300
        Height = 21
        DataSource = DS_Banco
        DataField = 'RETORNO_PAGAMENTO_ELETRONICO'
        CharCase = ecLowerCase
      end
      object lblLeiaute: TLabel
        Left = 8
        Top = 96
        Width = 150
        Height = 14
        Caption = 'Leiaute'
      end
      object cbLeiaute: TDBComboBox
        Left = 8
        Top = 112
        Width = 120
        Height = 21
        DataSource = DS_Banco
        DataField = 'LEIAUTE_PAGFOR'
        Items.Strings = (
          'CNAB 240'
          'CNAB 320'
          'CNAB 400'
          'CNAB 500'
          'CNAB 600')
      end
      object lblCodigoISPB: TLabel
        Left = 160
        Top = 96
        Width = 150
        Height = 14
        Caption = 'Codigo ISPB'
      end
      object edtCodigoISPB: TDBEdit
        Left = 160
        Top = 112
        Width = 100
        Height = 21
        DataSource = DS_Banco
        DataField = 'CODIGO_ISPB'
      end
      object lblVersaoArquivo: TLabel
        Left = 8
        Top = 140
        Width = 150
        Height = 14
        Caption = 'Versão Layout Arquivo'
      end
      object edtVersaoArquivo: TDBEdit
        Left = 8
        Top = 156
        Width = 60
        Height = 21
        DataSource = DS_Banco
        DataField = 'VERSAO_LEIAUTE_ARQUIVO_PAGFOR'
        MaxLength = 3
      end
      object lblVersaoLote: TLabel
        Left = 160
        Top = 140
        Width = 150
        Height = 14
        Caption = 'Versão Layout Lote'
      end
      object edtVersaoLote: TDBEdit
        Left = 160
        Top = 156
        Width = 60
        Height = 21
        DataSource = DS_Banco
        DataField = 'VERSAO_LEIAUTE_LOTE_PAGFOR'
        MaxLength = 3
      end
      object lblDensidade: TLabel
        Left = 312
        Top = 140
        Width = 150
        Height = 14
        Caption = 'Densidade Gravação Remessa'
      end
      object edtDensidade: TDBEdit
        Left = 312
        Top = 156
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'DENSIDADE_GRAVACAO_PAGFOR'
        MaxLength = 5
      end
      object lblNumeroInicialRemessa: TLabel
        Left = 464
        Top = 140
        Width = 150
        Height = 14
        Caption = 'Número Inícial Remessa'
      end
      object edtNumeroInicialRemessa: TDBEdit
        Left = 464
        Top = 156
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'NUMERO_INICIAL_REMESSA_PAGFOR'
        MaxLength = 5
        CharCase = ecUpperCase
      end
    end
    object TabCheque: TTabSheet
      Caption = 'Cheque'
      PageControl = PageControl1
      object lblPague: TLabel
        Left = 8
        Top = 12
        Width = 130
        Height = 14
        Caption = 'Pague por este cheque'
      end
      object b_valor: TSpeedButton
        Left = 460
        Top = 8
        Width = 140
        Height = 22
        Caption = '&R$ 1.234,78'
        Flat = True
      end
      object b_extenso1: TSpeedButton
        Left = 8
        Top = 36
        Width = 592
        Height = 22
        Caption = '(&Hum mil, Duzentos e trinta e quatro reais e Setenta e '
        Flat = True
      end
      object b_extenso2: TSpeedButton
        Left = 8
        Top = 62
        Width = 592
        Height = 22
        Caption = '&Oito Centavos)******************************************************'
        Flat = True
      end
      object lblNominal: TLabel
        Left = 8
        Top = 94
        Width = 60
        Height = 14
        Caption = 'Nominal a'
      end
      object b_nominal: TSpeedButton
        Left = 76
        Top = 90
        Width = 300
        Height = 22
        Caption = 'No&me da Empresa'
        Flat = True
      end
      object b_cidade: TSpeedButton
        Left = 240
        Top = 118
        Width = 220
        Height = 22
        Caption = 'C&idade, Dia de Mês '
        Flat = True
      end
      object b_ano: TSpeedButton
        Left = 464
        Top = 118
        Width = 60
        Height = 22
        Caption = '&Ano'
        Flat = True
      end
      object btVencimento: TSpeedButton
        Left = 8
        Top = 118
        Width = 120
        Height = 22
        Caption = '&Vencimento'
        Flat = True
      end
      object bvAssinatura: TBevel
        Left = 340
        Top = 170
        Width = 260
        Height = 2
      end
      object lblAssinatura: TLabel
        Left = 430
        Top = 176
        Width = 80
        Height = 14
        Caption = 'Assinatura'
      end
      object lblQuantidadeCheques: TLabel
        Left = 8
        Top = 204
        Width = 110
        Height = 14
        Caption = 'Quantidade Cheques'
      end
      object edtQuantidadeCheques: TDBEdit
        Left = 8
        Top = 220
        Width = 60
        Height = 21
        DataSource = DS_Banco
        DataField = 'QUANTIDADE_CHEQUES'
      end
      object lblQuantidadeLinhas: TLabel
        Left = 136
        Top = 204
        Width = 110
        Height = 14
        Caption = 'Quantidade Linhas'
      end
      object edtQuantidadeLinhas: TDBEdit
        Left = 136
        Top = 220
        Width = 60
        Height = 21
        DataSource = DS_Banco
        DataField = 'QUANTIDADE_LINHAS'
      end
      object lblLargura: TLabel
        Left = 264
        Top = 204
        Width = 60
        Height = 14
        Caption = 'Largura'
      end
      object edtLargura: TDBEdit
        Left = 264
        Top = 220
        Width = 60
        Height = 21
        DataSource = DS_Banco
        DataField = 'LARGURA'
      end
      object lblDigitoImpressora: TLabel
        Left = 392
        Top = 204
        Width = 100
        Height = 14
        Caption = 'Digito Impressora'
      end
      object edtDigitoImpressora: TDBEdit
        Left = 392
        Top = 220
        Width = 40
        Height = 21
        DataSource = DS_Banco
        DataField = 'DIGITO_IMPRESSORA_CHEQUE'
      end
    end
    object TabTiposCodBar: TTabSheet
      Caption = 'Tipos de Códigos de Barra'
      PageControl = PageControl1
      object DBGrid1: TDBGrid
        Left = 8
        Top = 8
        Width = 600
        Height = 200
        DataSource = DS_TipoCodBar
        ReadOnly = True
        Columns = <
          item
            FieldName = 'ID_TIPO_CODBAR'
            Title.Caption = 'Código'
            Width = 60
          end
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Descrição'
            Width = 300
          end>
      end
      object bt_AdicionaTpCodBar: TSpeedButton
        Left = 8
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Adiciona'
        Flat = True
      end
      object bt_ModificaTpCodBar: TSpeedButton
        Left = 96
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Modifica'
        Flat = True
      end
      object bt_ExcluirTpCodBar: TSpeedButton
        Left = 184
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Exclui'
        Flat = True
      end
      object b_copiaTpCodBar: TSpeedButton
        Left = 272
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Cópia'
        Flat = True
      end
    end
    object TabExtratoBancario: TTabSheet
      Caption = 'Extrato Bancário'
      PageControl = PageControl1
      object DBGrid3: TDBGrid
        Left = 8
        Top = 8
        Width = 600
        Height = 200
        DataSource = DS_HistConcBanco
        ReadOnly = True
        PopupMenu = PopupMenuExtrato
        Columns = <
          item
            FieldName = 'HISTORICO_CORRESPONDENTE'
            Title.Caption = 'Descrição Extrato'
            Width = 160
          end
          item
            FieldName = 'CODIGO_HISTORICO_BANCARIO'
            Title.Caption = 'Histórico Crédito'
            Width = 60
          end
          item
            FieldName = 'DESC_HIST_CRE'
            Title.Caption = 'Descrição'
            Width = 120
          end
          item
            FieldName = 'CODIGO_HISTORICO_BANCARIO_DEB'
            Title.Caption = 'Histórico Débito'
            Width = 60
          end
          item
            FieldName = 'DESC_HIST_DEB'
            Title.Caption = 'Descrição'
            Width = 120
          end
          item
            FieldName = 'FORMA_BUSCA_HIST_BANCARIO'
            Title.Caption = 'Forma Busca'
            Width = 40
          end
          item
            FieldName = 'ATUALIZA_EXTRATO'
            Title.Caption = 'Atualiza Extrato'
            Width = 40
          end>
      end
      object b_adiciona: TSpeedButton
        Left = 8
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Adiciona'
        Flat = True
      end
      object b_modifica: TSpeedButton
        Left = 96
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Modifica'
        Flat = True
      end
      object b_exclui: TSpeedButton
        Left = 184
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Exclui'
        Flat = True
      end
    end
    object TabProdutosFinanceiros: TTabSheet
      Caption = 'Produtos Financeiros'
      PageControl = PageControl1
      object DBGrid2: TDBGrid
        Left = 8
        Top = 8
        Width = 600
        Height = 200
        DataSource = DS_ProdutosFinanceiros
        ReadOnly = True
        Columns = <
          item
            FieldName = 'ID_PRODUTO_FINANCEIRO'
            Title.Caption = 'Código'
            Width = 60
          end
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Descrição'
            Width = 300
          end>
      end
      object SpeedButton2: TSpeedButton
        Left = 8
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Adiciona'
        Flat = True
      end
      object SpeedButton4: TSpeedButton
        Left = 96
        Top = 216
        Width = 80
        Height = 25
        Caption = 'Exclui'
        Flat = True
      end
    end
  end
end
