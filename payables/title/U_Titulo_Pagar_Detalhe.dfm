inherited F_Titulo_Pagar_Detalhe: TF_Titulo_Pagar_Detalhe
  Width = 860
  Height = 640
  Caption = 'Título Pagar Detalhe'
  inherited Panel_ToolBar: TPanel
    Width = 860
    inherited Bevel_Panel: TBevel
      Width = 860
    end
    inherited Panel_TopToolBar: TPanel
      Width = 860
      inherited ToolBar1: TToolBar
        Width = 860
        object ToolButton1: TToolButton
          Left = 180
          Width = 8
          Height = 33
          Style = tbsDivider
        end
        object b_parcela: TSpeedButton
          Left = 188
          Width = 90
          Height = 33
          Caption = 'G&erar Parcelas'
          Hint = 'Gera as parcelas do Título'
          ShowHint = True
          Flat = True
        end
      end
    end
  end
  object Q_Custo_Titulo_Pagar: TQuery
    DatabaseName = 'Data_Base'
  end
  object Upd_Custo_Titulo_Pagar: TUpdateSQL
  end
  object DS_Custo_Titulo_Pagar: TDataSource
    DataSet = Q_Custo_Titulo_Pagar
  end
  object Q_Total_Custo: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Total_Custo: TDataSource
    DataSet = Q_Total_Custo
  end
  object Q_HistoricoOcorrencia: TQuery
    DatabaseName = 'Data_Base'
  end
  object Upd_HistoricoOcorrencia: TUpdateSQL
  end
  object DS_HistoricoOcorrencia: TDataSource
    DataSet = Q_HistoricoOcorrencia
  end
  object PopupMenu4: TPopupMenu
    object Adiciona2: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Exclui2: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object Q_HistoricoCancelamento: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_HistoricoCancelamento: TDataSource
    DataSet = Q_HistoricoCancelamento
  end
  object Q_TituloPagarAnexos: TQuery
    DatabaseName = 'Data_Base'
  end
  object UPD_TituloPagarAnexos: TUpdateSQL
  end
  object DS_TituloPagarAnexos: TDataSource
    DataSet = Q_TituloPagarAnexos
  end
  object DB_Anexos: TDatabase
    DatabaseName = 'Data_Anexos'
    LoginPrompt = False
  end
  object PopupMenu8: TPopupMenu
    object AdicionaAnexos1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object ModificaAnexos1: TMenuItem
      Caption = '&Modifica'
      ShortCut = 32781
    end
    object ExcluiAnexos1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu6: TPopupMenu
    object Vencimentos1: TMenuItem
      Caption = '&Vencimentos'
      ShortCut = 32854
    end
  end
  object Q_HistoricoCancelamentoPagFor: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_HistoricoCancelamentoPagFor: TDataSource
    DataSet = Q_HistoricoCancelamentoPagFor
  end
  object Q_HistoricoAprovacao: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_HistoricoAprovacao: TDataSource
    DataSet = Q_HistoricoAprovacao
  end
  object Q_Parametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Conversao: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Aux: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Baixa: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Baixa: TDataSource
    DataSet = Q_Baixa
  end
  object Q_ConfigDurna: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Resumo: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Resumo: TDataSource
    DataSet = Q_Resumo
  end
  object Q_Cotacao: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_NotaEntrada: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_NotaEntrada: TDataSource
    DataSet = Q_NotaEntrada
  end
  object Q_TipoBaixa: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_TipoBaixa: TDataSource
    DataSet = Q_TipoBaixa
  end
  object Q_Total: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Total: TDataSource
    DataSet = Q_Total
  end
  object Q_TitulosAdiantamento: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_TitulosAdiantamento: TDataSource
    DataSet = Q_TitulosAdiantamento
  end
  object Q_ConversaoOrigem: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_ConversaoOrigem: TDataSource
    DataSet = Q_ConversaoOrigem
  end
  object Q_ConversaoDestino: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_ConversaoDestino: TDataSource
    DataSet = Q_ConversaoDestino
  end
  object PopupMenu3: TPopupMenu
    object MenuItem1: TMenuItem
      Caption = 'Ad&iciona'
      ShortCut = 45
    end
    object MenuItem2: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object MenuItem3: TMenuItem
      Caption = 'Excl&ui'
      ShortCut = 16430
    end
  end
  object PopupMenu5: TPopupMenu
    object MenuItem6: TMenuItem
      Caption = 'Imprime'
      ShortCut = 16464
    end
  end
  object Panel1: TPanel
    Top = 37
    Width = 860
    Height = 152
    Align = alTop
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 6
      Caption = 'Chave'
    end
    object DBText1: TDBText
      Left = 8
      Top = 22
      Width = 70
      DataField = 'SEQUENCIAL_TITULO_PAGAR'
    end
    object Label2: TLabel
      Left = 90
      Top = 6
      Caption = 'Empresa'
    end
    object DBEdit20: TDBEdit
      Left = 90
      Top = 22
      Width = 50
      DataField = 'CODIGO_EMPRESA'
    end
    object b_Empresa: TSpeedButton
      Left = 142
      Top = 22
      Width = 22
      Height = 21
      Caption = '...'
    end
    object DBText2: TDBText
      Left = 168
      Top = 24
      Width = 220
      DataField = 'RAZAO_SOCIAL_EMPRESA'
    end
    object Label3: TLabel
      Left = 400
      Top = 6
      Caption = 'Local'
    end
    object DBEdit13: TDBEdit
      Left = 400
      Top = 22
      Width = 50
      DataField = 'CODIGO_EMPRESA_LOCAL'
    end
    object B_Local: TSpeedButton
      Left = 452
      Top = 22
      Width = 22
      Height = 21
      Caption = '...'
    end
    object DBText16: TDBText
      Left = 478
      Top = 24
      Width = 220
      DataField = 'RAZAO_SOCIAL_LOCAL'
    end
    object Label4: TLabel
      Left = 8
      Top = 48
      Caption = 'Espécie'
    end
    object DBEdit15: TDBEdit
      Left = 8
      Top = 64
      Width = 50
      DataField = 'CODIGO_ESPECIE'
    end
    object B_Especie: TSpeedButton
      Left = 60
      Top = 64
      Width = 22
      Height = 21
      Caption = '...'
    end
    object DBText3: TDBText
      Left = 86
      Top = 66
      Width = 150
      DataField = 'DESCRICAO_ESPECIE_TITULO'
    end
    object Label5: TLabel
      Left = 240
      Top = 48
      Caption = 'Número'
    end
    object DBEdit1: TDBEdit
      Left = 240
      Top = 64
      Width = 110
      DataField = 'NUMERO_TITULO'
    end
    object Label6: TLabel
      Left = 360
      Top = 48
      Caption = 'Fornecedor'
    end
    object DBEdit2: TDBEdit
      Left = 360
      Top = 64
      Width = 60
      DataField = 'CODIGO_FORNECEDOR'
    end
    object b_Fornecedor: TSpeedButton
      Left = 422
      Top = 64
      Width = 22
      Height = 21
      Caption = '...'
    end
    object DBText4: TDBText
      Left = 448
      Top = 66
      Width = 230
      DataField = 'RAZAO_SOCIAL_FORNECEDOR'
    end
    object Label7: TLabel
      Left = 690
      Top = 48
      Caption = 'CNPJ'
    end
    object DBText25: TDBText
      Left = 690
      Top = 66
      Width = 150
      DataField = 'CGC_FORNECEDOR'
    end
    object Label40: TLabel
      Left = 565
      Top = 104
      Caption = 'Contrato'
      Visible = False
    end
    object DBEdit18: TDBEdit
      Left = 622
      Top = 100
      Width = 70
      DataField = 'ID_CONTRATO'
      Visible = False
    end
    object B_Contrato: TSpeedButton
      Left = 698
      Top = 99
      Width = 22
      Height = 21
      Caption = '...'
      Visible = False
    end
    object lblDocumento: TLabel
      Left = 565
      Top = 104
      Caption = 'Documento'
      Visible = False
    end
    object dbdtDocumento: TDBEdit
      Left = 622
      Top = 100
      Width = 70
      DataField = 'DOCUMENTO'
      Visible = False
    end
    object b_Matricula: TSpeedButton
      Left = 698
      Top = 99
      Width = 22
      Height = 21
      Caption = '...'
      Visible = False
    end
    object RG_Origem: TDBRadioGroup
      Left = 8
      Top = 90
      Width = 550
      Height = 58
      Caption = 'Origem'
      Columns = 4
      DataField = 'ORIGEM'
    end
    object Label32: TLabel
      Left = 740
      Top = 104
      Caption = 'Emissão'
    end
    object Label33: TLabel
      Left = 690
      Top = 6
      Caption = 'Cotação Dia'
    end
    object DBText32: TDBText
      Left = 690
      Top = 24
      Width = 150
      DataField = 'COTACAO_DIA'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
  end
  object PageControl1: TPageControl
    Top = 189
    Width = 860
    Height = 451
    Align = alClient
    ActivePage = TabSheet1
    object TabSheet1: TTabSheet
      Caption = 'Documento'
      object Label11: TLabel
        Left = 8
        Top = 4
        Caption = 'Emissão'
      end
      object DBDateEdit1: TDBDateEdit
        Left = 8
        Top = 20
        Width = 100
        DataField = 'DATA_EMISSAO'
        Enabled = False
      end
      object Label12: TLabel
        Left = 116
        Top = 4
        Caption = 'Vencimento Original'
      end
      object DBDateEdit2: TDBDateEdit
        Left = 116
        Top = 20
        Width = 100
        DataField = 'DATA_VENCIMENTO_ORIGINAL'
      end
      object Label13: TLabel
        Left = 236
        Top = 4
        Caption = 'Vencimento'
      end
      object DBDateEdit3: TDBDateEdit
        Left = 236
        Top = 20
        Width = 100
        DataField = 'DATA_VENCIMENTO'
      end
      object Label14: TLabel
        Left = 344
        Top = 4
        Caption = 'Moeda'
      end
      object DBEdit4: TDBEdit
        Left = 344
        Top = 20
        Width = 40
        DataField = 'CODIGO_INDICE'
      end
      object b_indice: TSpeedButton
        Left = 386
        Top = 20
        Width = 22
        Height = 21
        Caption = '...'
      end
      object DBText5: TDBText
        Left = 412
        Top = 22
        Width = 120
        DataField = 'DESCRICAO_INDICE'
      end
      object Label15: TLabel
        Left = 542
        Top = 4
        Caption = 'Valor'
      end
      object DBEdit7: TDBEdit
        Left = 542
        Top = 20
        Width = 110
        DataField = 'VALOR'
      end
      object Label16: TLabel
        Left = 8
        Top = 46
        Caption = 'Multa'
      end
      object dbMultaPerc: TDBEdit
        Left = 8
        Top = 62
        Width = 50
        DataField = 'JUROS_MULTA'
      end
      object Label17: TLabel
        Left = 60
        Top = 64
        Caption = '%'
      end
      object DBEdit8: TDBEdit
        Left = 76
        Top = 62
        Width = 90
        DataField = 'MULTA'
      end
      object Label18: TLabel
        Left = 176
        Top = 46
        Caption = 'Mora Diária'
      end
      object dbMoraPerc: TDBEdit
        Left = 176
        Top = 62
        Width = 50
        DataField = 'JUROS_MORA'
      end
      object Label19: TLabel
        Left = 228
        Top = 64
        Caption = '%'
      end
      object DBEdit9: TDBEdit
        Left = 244
        Top = 62
        Width = 90
        DataField = 'MORA_DIARIA'
      end
      object Label20: TLabel
        Left = 344
        Top = 46
        Caption = 'Valor Juros'
      end
      object DBEdit12: TDBEdit
        Left = 344
        Top = 62
        Width = 90
        DataField = 'VALOR_JUROS'
      end
      object Label21: TLabel
        Left = 444
        Top = 46
        Caption = 'Taxa de Boleto'
      end
      object dbEdtTaxaBoleto: TDBEdit
        Left = 444
        Top = 62
        Width = 90
        DataField = 'TAXA_BOLETO'
      end
      object Label22: TLabel
        Left = 8
        Top = 88
        Caption = 'Desconto'
      end
      object AdrockDBCalcEdit4: TDBCalcEdit
        Left = 8
        Top = 104
        Width = 90
        DataField = 'DESCONTO'
      end
      object DBComboBox1: TDBComboBox
        Left = 100
        Top = 104
        Width = 40
        DataField = 'DESC_TIPO_DESCONTO'
        Items.Strings = (
          '%'
          '$')
      end
      object Label23: TLabel
        Left = 148
        Top = 88
        Caption = 'Até'
      end
      object DBDateEdit4: TDBDateEdit
        Left = 148
        Top = 104
        Width = 100
        DataField = 'DATA_DESCONTO'
      end
      object Label24: TLabel
        Left = 256
        Top = 88
        Caption = 'Desconto Diário'
      end
      object DBEdit16: TDBEdit
        Left = 256
        Top = 104
        Width = 90
        DataField = 'DESCONTO_DIARIO'
      end
      object Label25: TLabel
        Left = 350
        Top = 106
        Caption = 'Até Vencimento'
      end
      object Label26: TLabel
        Left = 8
        Top = 130
        Caption = 'Banco Portador'
      end
      object DBEdit10: TDBEdit
        Left = 8
        Top = 146
        Width = 40
        DataField = 'CODIGO_BANCO'
      end
      object b_Banco: TSpeedButton
        Left = 50
        Top = 146
        Width = 22
        Height = 21
        Caption = '...'
      end
      object DBText6: TDBText
        Left = 76
        Top = 148
        Width = 160
        DataField = 'NOME_BANCO'
      end
      object Label27: TLabel
        Left = 240
        Top = 130
        Caption = 'Nº Título Banco'
      end
      object DBEdit11: TDBEdit
        Left = 240
        Top = 146
        Width = 140
        DataField = 'NUMERO_TITULO_BANCO'
      end
      object Label28: TLabel
        Left = 390
        Top = 130
        Caption = 'Despesas'
      end
      object DBEdit14: TDBEdit
        Left = 390
        Top = 146
        Width = 90
        DataField = 'DESPESAS'
      end
      object Label29: TLabel
        Left = 662
        Top = 4
        Caption = 'Valor Atualizado'
      end
      object DBText7: TDBText
        Left = 662
        Top = 22
        Width = 110
        DataField = 'VALOR_ATUALIZADO'
      end
      object Label30: TLabel
        Left = 650
        Top = 46
        Caption = 'Abatimento'
      end
      object DBText8: TDBText
        Left = 650
        Top = 64
        Width = 110
        DataField = 'ABATIMENTO'
      end
      object GroupBox1: TGroupBox
        Left = 8
        Top = 176
        Width = 420
        Height = 96
        Caption = 'Usuários'
        object Label34: TLabel
          Left = 8
          Top = 16
          Caption = 'Criação'
        end
        object DBText9: TDBText
          Left = 110
          Top = 16
          Width = 150
          DataField = 'USUARIO_CRIACAO'
        end
        object DBText10: TDBText
          Left = 270
          Top = 16
          Width = 140
          DataField = 'DATA_CRIACAO'
        end
        object Label35: TLabel
          Left = 8
          Top = 34
          Caption = 'Visto'
        end
        object DBText11: TDBText
          Left = 110
          Top = 34
          Width = 150
          DataField = 'USUARIO_VISTO'
        end
        object DBText12: TDBText
          Left = 270
          Top = 34
          Width = 140
          DataField = 'DATA_VISTO'
        end
        object Label36: TLabel
          Left = 8
          Top = 52
          Caption = 'Aprovação'
        end
        object DBText13: TDBText
          Left = 110
          Top = 52
          Width = 150
          DataField = 'USUARIO_APROVACAO'
        end
        object DBText14: TDBText
          Left = 270
          Top = 52
          Width = 140
          DataField = 'DATA_APROVACAO'
        end
        object Label37: TLabel
          Left = 8
          Top = 70
          Caption = 'Redirecionamento'
        end
        object DBText15: TDBText
          Left = 110
          Top = 70
          Width = 150
          DataField = 'USUARIO_REDIRECIONAMENTO'
        end
        object DBText17: TDBText
          Left = 270
          Top = 70
          Width = 140
          DataField = 'DATA_HORA_REDIRECIONAMENTO'
        end
      end
      object pnlFechamentoCambio: TPanel
        Left = 440
        Top = 176
        Width = 300
        Height = 60
        Caption = 'Fechamento Câmbio'
        object Label38: TLabel
          Left = 8
          Top = 18
          Caption = 'Data'
        end
        object DBDateEdit5: TDBDateEdit
          Left = 8
          Top = 34
          Width = 100
          DataField = 'DATA_FECHAMENTO_CAMBIO'
        end
        object Label39: TLabel
          Left = 120
          Top = 18
          Caption = 'Valor'
        end
        object DBEdit17: TDBEdit
          Left = 120
          Top = 34
          Width = 100
          DataField = 'VALOR_FECHAMENTO_CAMBIO'
        end
      end
      object pgcObservacao: TPageControl
        Left = 8
        Top = 280
        Width = 560
        Height = 120
        ActivePage = tbsObservacao
        object tbsObservacao: TTabSheet
          Caption = 'Observação'
          object edmObservacao: TDBMemo
            Align = alClient
            DataField = 'OBSERVACAO'
            MaxLength = 1024
          end
        end
        object tbsObservacaoPagEletronico: TTabSheet
          Caption = 'Observação Pagamento Eletrônico'
          object edmObservacaoPagEletronico: TDBMemo
            Align = alClient
            DataField = 'OBSERVACAO_PAGFOR'
            MaxLength = 40
          end
        end
      end
      object pnlOrdemVenda: TPanel
        Left = 580
        Top = 280
        Width = 260
        Height = 60
        Caption = 'Ordem de Venda'
        Visible = False
        object edtOrdemExp: TDBEdit
          Left = 8
          Top = 20
          Width = 80
          DataField = 'ID_ORDEM_VENDA'
        end
        object btnOrdemVenda: TSpeedButton
          Left = 90
          Top = 20
          Width = 22
          Height = 21
          Caption = '...'
        end
        object lblOrdemVenda: TLabel
          Left = 116
          Top = 24
          Width = 140
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Distribuição Financeira'
      object Panel12: TPanel
        Height = 30
        Align = alTop
        BevelOuter = bvNone
        object Label50: TLabel
          Left = 8
          Top = 8
          Caption = 'Tabela'
        end
        object Edit2: TEdit
          Left = 50
          Top = 4
          Width = 80
          Height = 21
        end
        object SpeedButton4: TSpeedButton
          Left = 132
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Consulta Tabela de Rateio'
          ShowHint = True
        end
        object SpeedButton5: TSpeedButton
          Left = 158
          Top = 4
          Width = 60
          Height = 22
          Caption = 'Aplica'
          Hint = 'Inclui a Distribuição Financeira pela Tabela de Rateio'
          ShowHint = True
        end
        object lblTabelaRateio: TLabel
          Left = 226
          Top = 8
          Width = 400
        end
      end
      object Panel17: TPanel
        Height = 26
        Align = alBottom
        BevelOuter = bvNone
        object Label47: TLabel
          Left = 8
          Top = 6
          Caption = 'Valor Título'
        end
        object DBText27: TDBText
          Left = 80
          Top = 6
          Width = 100
          DataField = 'VALOR'
        end
        object Label48: TLabel
          Left = 200
          Top = 6
          Caption = 'Distribuído'
        end
        object DBText28: TDBText
          Left = 270
          Top = 6
          Width = 100
          DataSource = DS_Total_Custo
          DataField = 'VALOR_DISTRIBUIDO'
        end
        object Label49: TLabel
          Left = 390
          Top = 6
          Caption = 'A Distribuir'
        end
        object DBText29: TDBText
          Left = 470
          Top = 6
          Width = 100
          DataSource = DS_Total_Custo
          DataField = 'A_DISTRIBUIR'
        end
      end
      object DBGrid2: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_Custo_Titulo_Pagar
        PopupMenu = PopupMenu2
        Columns = <
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
          end
          item
            FieldName = 'DESCRICAO_OBJETO_CUSTO'
            Title.Caption = 'Objeto Custo'
          end
          item
            FieldName = 'DESCRICAO_EMPENHO'
            Title.Caption = 'Empenho'
          end>
      end
      object Panel13: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object b_adiciona: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 25
          Caption = 'A&diciona'
        end
        object b_modifica: TSpeedButton
          Left = 4
          Top = 32
          Width = 80
          Height = 25
          Caption = 'M&odifica'
        end
        object b_exclui: TSpeedButton
          Left = 4
          Top = 60
          Width = 80
          Height = 25
          Caption = 'E&xclui'
        end
      end
    end
    object tbFavorecido: TTabSheet
      Caption = 'Favorecido'
      object Label41: TLabel
        Left = 8
        Top = 8
        Caption = 'Favorecido'
      end
      object edtFavorecido: TDBEdit
        Left = 8
        Top = 24
        Width = 70
        DataField = 'CODIGO_FAVORECIDO'
      end
      object btnFavorecido: TSpeedButton
        Left = 80
        Top = 24
        Width = 22
        Height = 21
        Caption = '...'
      end
      object DBText18: TDBText
        Left = 106
        Top = 26
        Width = 300
        DataField = 'RAZAO_FAVORECIDO'
      end
      object lblCNPJ: TLabel
        Left = 8
        Top = 52
        Caption = 'CNPJ'
      end
      object DBEdit19: TDBEdit
        Left = 8
        Top = 68
        Width = 150
        DataField = 'CGC_FAVORECIDO'
        ReadOnly = True
      end
      object Label42: TLabel
        Left = 170
        Top = 52
        Caption = 'Banco'
      end
      object DBText19: TDBText
        Left = 170
        Top = 70
        Width = 200
        DataField = 'BANCO_FAV'
      end
      object Label43: TLabel
        Left = 380
        Top = 52
        Caption = 'Agência'
      end
      object DBText20: TDBText
        Left = 380
        Top = 70
        Width = 90
        DataField = 'CODIGO_AGENCIA_FAV'
      end
      object Label44: TLabel
        Left = 480
        Top = 52
        Caption = 'Conta'
      end
      object DBText21: TDBText
        Left = 480
        Top = 70
        Width = 120
        DataField = 'CONTA_CORRENTE_FAV'
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Modalidade Pagamento'
      object pnlValorCarteira: TPanel
        Height = 26
        Align = alTop
        BevelOuter = bvNone
        object lblValorCarteira: TLabel
          Left = 8
          Top = 6
          Caption = 'Valor Carteira'
        end
        object dbtValorCarteira: TDBText
          Left = 100
          Top = 6
          Width = 120
          DataField = 'VALOR_CARTEIRA'
        end
      end
      object DBGrid3: TDBGrid
        Align = alClient
        ReadOnly = True
        PopupMenu = PopupMenu3
      end
      object Panel14: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object SpeedButton1: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 25
          Caption = 'Ad&iciona'
        end
        object SpeedButton2: TSpeedButton
          Left = 4
          Top = 32
          Width = 80
          Height = 25
          Caption = '&Modifica'
        end
        object SpeedButton3: TSpeedButton
          Left = 4
          Top = 60
          Width = 80
          Height = 25
          Caption = 'Excl&ui'
        end
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Histórico Pagamento'
      object DBGrid1: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_Baixa
        PopupMenu = PopupMenu5
        Columns = <
          item
            FieldName = 'CONCILIADO'
            Title.Caption = 'Conc.'
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
          end
          item
            FieldName = 'CODIGO_TIPO_BAIXA'
            Title.Caption = 'Tipo'
          end
          item
            FieldName = 'CIFRA'
            Title.Caption = 'Moeda'
          end
          item
            FieldName = 'VALOR_BRUTO'
            Title.Caption = 'Bruto'
          end
          item
            FieldName = 'ACRESCIMOS'
            Title.Caption = 'Acréscimos'
          end
          item
            FieldName = 'DESCONTOS'
            Title.Caption = 'Descontos'
          end
          item
            FieldName = 'VALOR_LIQUIDO'
            Title.Caption = 'Líquido'
          end
          item
            FieldName = 'VALOR_COTACAO'
            Title.Caption = 'Cotação'
          end
          item
            FieldName = 'BANCO'
            Title.Caption = 'Banco'
          end
          item
            FieldName = 'AGENCIA'
            Title.Caption = 'Agência'
          end
          item
            FieldName = 'CONTA'
            Title.Caption = 'Conta'
          end
          item
            FieldName = 'SITUACAO'
            Title.Caption = 'Situação'
          end
          item
            FieldName = 'DOCUMENTO'
            Title.Caption = 'Documento'
          end
          item
            FieldName = 'OBSERVACAO'
            Title.Caption = 'Observações'
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usuário'
          end
          item
            FieldName = 'DATA_CRIACAO'
            Title.Caption = 'Data Criação'
          end
          item
            FieldName = 'DESCRICAO_ORIGEM_LANCAMENTO'
            Title.Caption = 'Origem'
          end>
      end
      object Panel3: TPanel
        Height = 83
        Align = alBottom
        BevelOuter = bvNone
        object pLegenda: TPanel
          Left = 0
          Width = 185
          Height = 110
          BevelOuter = bvNone
          object lblLegenda: TLabel
            Left = 8
            Top = 4
            Caption = 'Legenda'
            Font.Color = clNavy
          end
          object lblLiquidacao: TLabel
            Left = 8
            Top = 23
            Caption = 'Liquidação'
            Font.Color = clBlack
          end
          object lblEstorno: TLabel
            Left = 8
            Top = 38
            Caption = 'Estorno'
            Font.Color = clRed
          end
        end
        object pMoedaNacional: TPanel
          Left = 185
          Width = 608
          Height = 110
          BevelOuter = bvNone
          object lblMoedaNacional: TLabel
            Left = 100
            Top = 4
            Caption = 'Moeda Nacional'
          end
          object Label46: TLabel
            Left = 8
            Top = 23
            Caption = 'Original'
          end
          object dbtOriginal: TDBText
            Left = 100
            Top = 23
            Width = 75
            DataField = 'VALOR_TITULO'
          end
          object lblAtualizado: TLabel
            Left = 8
            Top = 38
            Caption = 'Atualizado'
          end
          object dbtAtualizado: TDBText
            Left = 100
            Top = 38
            Width = 75
            DataField = 'VALOR_ATUALIZADO'
          end
          object lblLiquidadoN: TLabel
            Left = 8
            Top = 53
            Caption = 'Liquidado'
          end
          object DBText22: TDBText
            Left = 100
            Top = 53
            Width = 75
            DataSource = DS_Resumo
            DataField = 'VALOR_LIQUIDADO_N'
          end
          object lblLiquidado1: TLabel
            Left = 8
            Top = 68
            Caption = 'Liquidado'
            Visible = False
          end
          object DBText23: TDBText
            Left = 100
            Top = 68
            Width = 75
            DataSource = DS_Resumo
            DataField = 'VALOR_LIQUIDADO1_E'
            Visible = False
          end
          object lblLiquidado2: TLabel
            Left = 8
            Top = 81
            Caption = 'Liquidado'
            Visible = False
          end
          object DBText24: TDBText
            Left = 100
            Top = 81
            Width = 75
            DataSource = DS_Resumo
            DataField = 'VALOR_LIQUIDADO2_E'
            Visible = False
          end
          object lblEmAberto: TLabel
            Left = 8
            Top = 68
            Caption = 'Em Aberto'
          end
          object DBText26: TDBText
            Left = 100
            Top = 68
            Width = 75
            DataSource = DS_Baixa
            DataField = 'VALOR_ABERTO'
          end
        end
        object pCotacao: TPanel
          Left = 602
          Width = 78
          Height = 110
          BevelOuter = bvNone
          Visible = False
          object lblCotacao: TLabel
            Left = 4
            Top = 4
            Caption = 'Cotação'
          end
          object dbtCotacaoOriginal: TDBText
            Left = 4
            Top = 23
            Width = 75
            DataField = 'VALOR_CAMBIO'
          end
          object dbtCotacaoAtualizado: TDBText
            Left = 4
            Top = 38
            Width = 75
            DataField = 'COTACAO_HOJE'
          end
          object dbtCotacaoEmAberto: TDBText
            Left = 4
            Top = 68
            Width = 75
            DataField = 'COTACAO_HOJE'
          end
        end
        object pnlMoedaEstrangeira: TPanel
          Left = 680
          Width = 100
          Height = 110
          BevelOuter = bvNone
          Visible = False
          object lblMoedaEstrangeira: TLabel
            Left = 4
            Top = 4
          end
          object dbtEstrangeiraOriginal: TDBText
            Left = 4
            Top = 23
            Width = 75
            DataField = 'VALOR_TOTAL'
          end
          object dbtEstrangeiraAtualizado: TDBText
            Left = 4
            Top = 38
            Width = 75
            DataField = 'VALOR_ATUALIZADO_DOLAR'
          end
          object dbtEstrangeiraLiquidado: TDBText
            Left = 4
            Top = 53
            Width = 75
            DataField = 'VALOR_LIQUIDO_DOLAR'
          end
          object dbtEstrangeiraLiquidado1: TDBText
            Left = 4
            Top = 68
            Width = 75
            DataField = 'VALOR_LIQUIDO_DOLAR'
            Visible = False
          end
          object dbtEstrangeiraLiquidado2: TDBText
            Left = 4
            Top = 81
            Width = 75
            DataField = 'VALOR_LIQUIDO_DOLAR'
            Visible = False
          end
          object dbtEstrangeiraEmAberto: TDBText
            Left = 4
            Top = 68
            Width = 75
            DataField = 'VALOR_ATUALIZADO_DOLAR'
          end
        end
        object b_imprimir: TSpeedButton
          Left = 799
          Top = 8
          Width = 64
          Height = 25
          Caption = 'Im&prime'
        end
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Ocorrências'
      object DBGrid8: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_HistoricoOcorrencia
        PopupMenu = PopupMenu4
        Columns = <
          item
            FieldName = 'ID_HISTORICO_OCORRENCIA'
            Title.Caption = 'Id'
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usuário'
          end
          item
            FieldName = 'ID_OCORRENCIA_PAGAR'
            Title.Caption = 'Ocorrência'
          end
          item
            FieldName = 'DESCRICAO_OCORRENCIA'
            Title.Caption = 'Descrição'
          end
          item
            FieldName = 'COMPLEMENTO'
            Title.Caption = 'Complemento'
          end
          item
            FieldName = 'OBSERVACAO_MOSTRAR'
            Title.Caption = 'Observação'
          end>
      end
      object Panel16: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object b_add_ocorrencia: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 25
          Caption = '&Adiciona'
        end
        object b_del_ocorrencia: TSpeedButton
          Left = 4
          Top = 32
          Width = 80
          Height = 25
          Caption = '&Exclui'
        end
      end
    end
    object tabAnexos: TTabSheet
      Caption = 'Anexos'
      object Panel18: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object B_AdicionaAnexos: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 25
          Caption = '&Adiciona'
          Hint = 'Adiciona Anexo'
          ShowHint = True
        end
        object B_ModificaAnexos: TSpeedButton
          Left = 4
          Top = 32
          Width = 80
          Height = 25
          Caption = '&Modifica'
          Hint = 'Modifica Anexo'
          ShowHint = True
        end
        object B_ExcluiAnexos: TSpeedButton
          Left = 4
          Top = 60
          Width = 80
          Height = 25
          Caption = 'E&xclui'
          Hint = 'Exclui Anexo'
          ShowHint = True
        end
      end
      object cxGridAnexos: TcxGrid
        Align = alClient
        PopupMenu = PopupMenu8
        object cxGridAnexosDBTV: TcxGridDBTableView
          DataController.DataSource = DS_TituloPagarAnexos
          OptionsView.GroupByBox = False
          OptionsData.Editing = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          object cxGridAnexosDBTVDESCRICAO: TcxGridDBColumn
            Caption = 'Descrição'
            Width = 400
            DataBinding.FieldName = 'DESCRICAO'
            Properties.Kind = pkMemo
            Properties.ReadOnly = True
          end
          object cxGridAnexosDBTVNOME_ARQUIVO: TcxGridDBColumn
            Caption = 'Arquivo'
            Width = 300
            DataBinding.FieldName = 'NOME_ARQUIVO'
            Properties.Kind = pkHyperLink
            Properties.ReadOnly = True
          end
        end
        object cxGridAnexosLevel1: TcxGridLevel
          GridView = cxGridAnexosDBTV
        end
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Nota Entrada'
      object p_Total: TPanel
        Height = 40
        Align = alBottom
        BevelOuter = bvNone
        Visible = False
        object LabelTotal1: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor Título'
        end
        object DBTextTotal1: TDBText
          Left = 8
          Top = 20
          Width = 110
          DataSource = DS_Total
          DataField = 'VALOR_ADIANTAMENTO'
        end
        object LabelTotal2: TLabel
          Left = 130
          Top = 4
          Caption = 'Compensado'
        end
        object DBTextTotal2: TDBText
          Left = 130
          Top = 20
          Width = 110
          DataSource = DS_Total
          DataField = 'T_COMPENSADO'
        end
        object LabelTotal3: TLabel
          Left = 252
          Top = 4
          Caption = 'Ressarcido'
        end
        object DBTextTotal3: TDBText
          Left = 252
          Top = 20
          Width = 110
          DataSource = DS_Total
          DataField = 'T_RESARCIDO'
        end
        object LabelTotal4: TLabel
          Left = 374
          Top = 4
          Caption = 'Saldo'
        end
        object DBTextTotal4: TDBText
          Left = 374
          Top = 20
          Width = 110
          DataSource = DS_Total
          DataField = 'SALDO'
        end
      end
      object gbTipoBaixa: TGroupBox
        Top = 132
        Height = 200
        Align = alClient
        Caption = 'Tipo Baixa'
        Visible = False
        object DBGrid9: TDBGrid
          Align = alClient
          ReadOnly = True
          DataSource = DS_TipoBaixa
          Columns = <
            item
              FieldName = 'CHAVE'
              Title.Caption = 'Chave'
            end
            item
              FieldName = 'NUMERO_TITULO'
              Title.Caption = 'Número'
            end
            item
              FieldName = 'RAZAO_SOCIAL'
              Title.Caption = 'Fornecedor'
            end
            item
              FieldName = 'DATA_BAIXA'
              Title.Caption = 'Data Baixa'
            end
            item
              FieldName = 'VALOR_PAGO'
              Title.Caption = 'Valor Pago'
            end>
        end
      end
      object gbNotaEntrada: TGroupBox
        Height = 132
        Align = alClient
        Caption = 'Nota Entrada'
        object Panel19: TPanel
          Width = 96
          Align = alRight
          BevelOuter = bvNone
          object B_AnexosNotaEntrada: TSpeedButton
            Left = 4
            Top = 4
            Width = 88
            Height = 25
            Caption = ' &Anexos'
          end
          object SpeedButton6: TSpeedButton
            Left = 4
            Top = 32
            Width = 88
            Height = 25
            Caption = '&Vencimentos'
          end
        end
        object DBGrid5: TDBGrid
          Align = alClient
          ReadOnly = True
          DataSource = DS_NotaEntrada
          PopupMenu = PopupMenu6
          Columns = <
            item
              FieldName = 'NOTA_ENTRADA'
              Title.Caption = 'Nota Entrada'
            end
            item
              FieldName = 'ESPECIE'
              Title.Caption = 'Espécie'
            end
            item
              FieldName = 'SERIE'
              Title.Caption = 'Série'
            end
            item
              FieldName = 'DATA_ENTRADA'
              Title.Caption = 'Data Entrada'
            end
            item
              FieldName = 'DATA_EMISSAO'
              Title.Caption = 'Data Emissão'
            end
            item
              FieldName = 'DESC_CATEGORIA'
              Title.Caption = 'Categoria'
            end
            item
              FieldName = 'VALOR_TOTAL'
              Title.Caption = 'Valor Total'
            end
            item
              FieldName = 'VALOR_PAGO'
              Title.Caption = 'Valor Pago'
            end
            item
              FieldName = 'ADIANTAMENTO'
              Title.Caption = 'Valor Adiantamento'
            end
            item
              FieldName = 'ORDEM_COMPRA'
              Title.Caption = 'Ordem Compra'
            end>
        end
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'Histórico Cancelamento PagFor'
      TabVisible = False
      object Label45: TLabel
        Left = 500
        Top = 2
        Caption = 'Cancelamento'
        Color = 14548991
      end
      object DBGrid6: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_HistoricoCancelamentoPagFor
        Columns = <
          item
            FieldName = 'SEQUENCIAL_PAGAMENTO'
            Title.Caption = 'Chave'
          end
          item
            FieldName = 'NUMERO_PAGAMENTO'
            Title.Caption = 'Número Pagamento'
          end
          item
            FieldName = 'DATA_PAGAMENTO'
            Title.Caption = 'Data Pagamento'
          end
          item
            FieldName = 'MODALIDADE_PAGAMENTO'
            Title.Caption = 'Modalidade'
          end
          item
            FieldName = 'RETORNO'
            Title.Caption = 'Retorno'
          end
          item
            FieldName = 'DATA_BAIXA'
            Title.Caption = 'Data Baixa'
          end
          item
            FieldName = 'USUARIO_CANCELAMENTO'
            Title.Caption = 'Usuário'
            Color = 14548991
          end
          item
            FieldName = 'DATA_CANCELAMENTO'
            Title.Caption = 'Data'
            Color = 14548991
          end>
      end
    end
    object tbs_Conversao: TTabSheet
      Caption = 'Conversão'
      TabVisible = False
      object pnlConversao: TPanel
        Height = 40
        Align = alTop
        BevelOuter = bvNone
        object LabelConversao1: TLabel
          Left = 8
          Top = 4
          Caption = 'Conversão'
        end
        object DBTextConversao1: TDBText
          Left = 8
          Top = 20
          Width = 110
          DataSource = DS_ConversaoDestino
          DataField = 'SEQUENCIAL_CONVERSAO'
        end
        object LabelConversao2: TLabel
          Left = 130
          Top = 4
          Caption = 'Data'
        end
        object DBTextConversao2: TDBText
          Left = 130
          Top = 20
          Width = 110
          DataSource = DS_ConversaoDestino
          DataField = 'DATA'
        end
        object LabelConversao3: TLabel
          Left = 252
          Top = 4
          Caption = 'Valor'
        end
        object DBTextConversao3: TDBText
          Left = 252
          Top = 20
          Width = 110
          DataSource = DS_ConversaoDestino
          DataField = 'VALOR_CONVERSAO'
        end
      end
      object dbg_Origem: TDBGrid
        Align = alTop
        Height = 180
        ReadOnly = True
        DataSource = DS_ConversaoOrigem
        Columns = <
          item
            FieldName = 'CHAVE'
            Title.Caption = 'Chave'
          end
          item
            FieldName = 'RAZAO_SOCIAL'
            Title.Caption = 'Fornecedor'
          end
          item
            FieldName = 'DATA_EMISSAO'
            Title.Caption = 'Emissão'
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
          end
          item
            FieldName = 'CODIGO_EMPRESA_LOCAL'
            Title.Caption = 'Local'
          end
          item
            FieldName = 'CODIGO_EMPRESA'
            Title.Caption = 'Empresa'
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Número Título'
          end
          item
            FieldName = 'SEQUENCIAL_CONVERSAO'
            Title.Caption = 'Conversão'
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
          end
          item
            FieldName = 'CODIGO_ESPECIE'
            Title.Caption = 'Esp'
          end>
      end
      object dbg_Destino: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_ConversaoDestino
        Columns = <
          item
            FieldName = 'CHAVE'
            Title.Caption = 'Chave'
          end
          item
            FieldName = 'RAZAO_SOCIAL'
            Title.Caption = 'Fornecedor'
          end
          item
            FieldName = 'DATA_EMISSAO'
            Title.Caption = 'Emissão'
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
          end
          item
            FieldName = 'CODIGO_EMPRESA_LOCAL'
            Title.Caption = 'Local'
          end
          item
            FieldName = 'CODIGO_EMPRESA'
            Title.Caption = 'Empresa'
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Número Título'
          end
          item
            FieldName = 'SEQUENCIAL_CONVERSAO'
            Title.Caption = 'Conversão'
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
          end
          item
            FieldName = 'CODIGO_ESPECIE'
            Title.Caption = 'Esp'
          end>
      end
    end
    object tabTitulosAdiantamento: TTabSheet
      Caption = 'Títulos de Adiantamento'
      TabVisible = False
      object dbgTitulosAdiantamento: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_TitulosAdiantamento
        Columns = <
          item
            FieldName = 'CHAVE'
            Title.Caption = 'Chave'
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Número Título'
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor Título'
          end
          item
            FieldName = 'DATA_BAIXA'
            Title.Caption = 'Data Baixa'
          end
          item
            FieldName = 'RAZAO_SOCIAL'
            Title.Caption = 'Fornecedor'
          end
          item
            FieldName = 'VALOR_PAGO'
            Title.Caption = 'Valor Pago'
          end>
      end
      object pnlTotalPago: TPanel
        Height = 24
        Align = alBottom
        BevelOuter = bvNone
        object lblTotalPago: TLabel
          Left = 560
          Top = 4
          Caption = 'Total Pago'
        end
        object DBTextTotalPago: TDBText
          Left = 640
          Top = 4
          Width = 110
          DataSource = DS_TitulosAdiantamento
          DataField = 'TOTAL_PAGO'
        end
      end
    end
    object tbHistoricoCancelamentoBaixa: TTabSheet
      Caption = 'Hist. Cancelamento Baixa'
      object DBGrid10: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_HistoricoCancelamento
        Columns = <
          item
            FieldName = 'DATA_CRIACAO'
            Title.Caption = 'Cancelamento'
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usuário'
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Baixa'
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
          end>
      end
    end
    object tbsHistoricoAprovacao: TTabSheet
      Caption = 'Histórico Aprovação'
      TabVisible = False
      object DBGrid7: TDBGrid
        Align = alClient
        ReadOnly = True
        DataSource = DS_HistoricoAprovacao
        Columns = <
          item
            FieldName = 'TIPO'
            Title.Caption = 'Tipo'
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usuário'
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
          end>
      end
    end
  end
end
