inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  Width = 820
  Height = 620
  Caption = 'Modalidade de Pagamento'
  inherited Panel_ToolBar: TPanel
    Width = 820
    inherited Panel_TopToolBar: TPanel
      Width = 820
      inherited ToolBar1: TToolBar
        Width = 820
        object B_AtualizaCadForn: TSpeedButton
          Left = 180
          Width = 130
          Height = 33
          Caption = '&Atualizar Fornecedor'
          Flat = True
        end
        object B_Leitor: TSpeedButton
          Left = 310
          Width = 60
          Height = 33
          Caption = '&Leitor'
          Flat = True
        end
      end
    end
    inherited Bevel_Panel: TBevel
      Width = 820
    end
  end
  object Q_Grid: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_Grid
  end
  object Upd_Grid: TUpdateSQL
  end
  object DS_Grid: TDataSource
    DataSet = Q_Grid
  end
  object Q_ModalidadePagFor: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO'
      '  FROM DURNA_FIN.V_DESCRICAO_MODALIDADE_PAGTO'
      ' WHERE CODIGO_BANCO = :codigo_banco'
      ' ORDER BY DESCRICAO_MODALIDADE')
  end
  object DS_ModalidadePagFor: TDataSource
    DataSet = Q_ModalidadePagFor
  end
  object Q_FinalidadeDocPagto: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC'
      '  FROM DURNA_FIN.V_FINALIDADE_DOC_PAGTO'
      ' WHERE CODIGO_BANCO = :codigo_banco')
  end
  object DS_FinalidadeDocPagto: TDataSource
    DataSet = Q_FinalidadeDocPagto
  end
  object Q_CompTipoServicoPagto: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO'
      '  FROM DURNA_FIN.V_COMP_TIPO_SERVICO_PAGTO'
      ' WHERE CODIGO_BANCO = :codigo_banco')
  end
  object DS_CompTipoServicoPagto: TDataSource
    DataSet = Q_CompTipoServicoPagto
  end
  object Q_FinalidadeTedPagto: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT FINALIDADE_TED, DESCRICAO_FINALIDADE_TED'
      '  FROM DURNA_FIN.V_FINALIDADE_TED_PAGTO'
      ' WHERE CODIGO_BANCO = :codigo_banco')
  end
  object DS_FinalidadeTedPagto: TDataSource
    DataSet = Q_FinalidadeTedPagto
  end
  object Q_EmpresaLocal: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT CGC, RAZAO_SOCIAL, TIPO_PESSOA FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo_empresa')
  end
  object ComPortLeitor: TComPort
    Port = 'COM2'
    BaudRate = br9600
    DataBits = dbEight
    StopBits = sbOneStopBit
    Parity.Bits = prNone
    FlowControl.OutCTSFlow = True
    FlowControl.OutDSRFlow = False
    FlowControl.ControlDTR = dtrDisable
    FlowControl.ControlRTS = rtsHandshake
    FlowControl.XonXoffOut = False
    FlowControl.XonXoffIn = False
  end
  object ComDataPacketLeitor: TComDataPacket
    ComPort = ComPortLeitor
    StopString = #13#10
  end
  object Q_ParametroPerifericos: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_TituloPagar: TDataSource
  end
  object Panel1: TPanel
    Top = 37
    Width = 820
    Height = 33
    Align = alTop
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 10
      Caption = 'Banco'
    end
    object DBEdit2: TDBEdit
      Left = 50
      Top = 6
      Width = 50
      DataField = 'CODIGO_BANCO_MODALIDADE'
    end
    object SpeedButton6: TSpeedButton
      Left = 102
      Top = 6
      Width = 23
      Height = 22
      Hint = 'Pesquisa Banco'
      ShowHint = True
    end
    object SpeedButton7: TSpeedButton
      Left = 126
      Top = 6
      Width = 23
      Height = 22
      Hint = 'Cadastrar Bancos'
      ShowHint = True
    end
    object DBText2: TDBText
      Left = 156
      Top = 10
      Width = 300
      DataField = 'BANCO_MODALIDADE'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabBradesco: TTabSheet
      Caption = 'Bradesco'
      object DBEdit19: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 0
      end
      object DBEdit26: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 28
      end
      object SpeedButton3: TSpeedButton
        Left = 760
        Top = 56
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object DBEdit115: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 84
      end
      object SpeedButton4: TSpeedButton
        Left = 760
        Top = 112
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object edBanco: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 140
      end
      object B_Banco_Pagfor: TSpeedButton
        Left = 760
        Top = 168
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lbbanco: TLabel
        Caption = ''
        Left = 560
        Top = 196
      end
      object DBEdit32: TDBEdit
        DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        Left = 420
        Top = 224
        CharCase = ecUpperCase
      end
      object ComLed1: TComLed
        Left = 420
        Top = 252
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarBrd: TLabel
        Caption = 'Leitor CodBar desativado'
        Left = 560
        Top = 280
      end
      object pnlExtrasBradesco: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object SpeedButton2: TSpeedButton
          Left = 730
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object SpeedButton8: TSpeedButton
          Left = 730
          Top = 32
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object DBComboBox1: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
        end
        object Edit1: TEdit
          Left = 420
          Top = 32
        end
        object Label45: TLabel
          Caption = 'Label45'
          Left = 8
          Top = 32
        end
        object AdrockRadioGroup5: TDBRadioGroup
          Caption = 'Tipo de Documento'
          Items.Strings = (
            '01- Nota Fiscal / Fatura'
            '02 - Fatura'
            '03 - Nota Fiscal'
            '04 - Duplicata'
            '05 - Outros')
          Values.Strings = (
            '01'
            '02'
            '03'
            '04'
            '05')
          DataField = 'TIPO_DOCUMENTO'
          Left = 8
          Top = 60
        end
        object Label3: TLabel
          Caption = 'Label3'
          Left = 8
          Top = 88
        end
        object AdrockDBDateTimeEdit1: TDBTimeEdit
          DataField = 'HORA_CONSULTA_SALDO'
          Left = 8
          Top = 116
        end
        object DBEdit1: TDBEdit
          DataField = 'VALOR'
          Left = 8
          Top = 144
        end
        object Label2: TLabel
          Caption = 'Label2'
          Left = 8
          Top = 172
        end
        object AdrockDBDateTimeEdit4: TDBTimeEdit
          DataField = 'HORA_CONSULTA_SALDO'
          Left = 8
          Top = 200
        end
        object AdrockRadioGroup2: TDBRadioGroup
          DataField = 'CAMPO_LIVRE'
          Caption = 'Tipo DOC/TED'
          Items.Strings = (
            'C (Outra Titularidade)'
            'D (Mesma Titularidade)')
          Values.Strings = (
            'C'
            'D')
          Left = 8
          Top = 228
        end
        object AdrockRadioGroup3: TDBRadioGroup
          Width = 380
          Height = 150
          Caption = 'Finalidade'
          Columns = 2
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Crédito em Conta Corrente'
            'Pagamento de Aluguel/Condomínios'
            'Pagamento de Duplicatas/Títulos'
            'Pagamento de Dividendos'
            'Pagamento de Mensalidades Escolares'
            'Pagamento de Salários'
            'Pagamento de Fornec/Honor.'
            'Operações de Câmbio/Fundos/Bolsa Valores'
            'Repasse Arrec./Pagto Tributos'
            'Transferência Internac. em Reais'
            'DOC/TED para Poupança'
            'DOC/TED para Depósito Judicial'
            'Pensão Alimentícia'
            'Restituição de Imposto de Renda'
            'Outros')
          Values.Strings = (
            '1'
            '2'
            '3'
            '4'
            '5'
            '6'
            '7'
            '8'
            '9'
            '10'
            '11'
            '12'
            '13'
            '14'
            '99')
          Left = 8
          Top = 256
        end
        object AdrockRadioGroup4: TDBRadioGroup
          Width = 380
          Height = 56
          Caption = 'Finalidade'
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Crédito em Conta Corrente'
            'DOC para Depósito Judicial')
          Values.Strings = (
            '1'
            '12')
          Left = 8
          Top = 284
        end
        object AdrockDBRadioGroup1: TDBRadioGroup
          Left = 8
          Top = 312
          Width = 380
          Height = 128
          Caption = 'Tipo Conta'
          DataField = 'TIPO_CONTA'
          Items.Strings = (
            'Conta Corrente Individual'
            'Conta Poupança Individual'
            'Cota Depósito judicial/Dep. consignação Individual'
            'Conta Corrente Conjunta'
            'Conta Poupança Conjunta'
            'Conta depósito judicial/Dep. consignação conjunta')
          Values.Strings = (
            '01'
            '02'
            '03'
            '11'
            '12'
            '13')
        end
      end
      object PageControl2: TPageControl
        Align = alClient
        object TabSheet_cc: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabSheet_doc: TTabSheet
          Caption = 'DOC - Documento de Ordem de Crédito'
        end
        object TabSheet_terceiro: TTabSheet
          Caption = 'Título de Terceiro'
          object rg_Linha_Barra: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lb_Linha_Barra: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object ed_Codigo_Barra: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton1: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBar: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBar: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBar: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridBrd: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoBrd: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoBrd: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabSheet_ChequeOp: TTabSheet
          Caption = 'Cheque OP'
        end
        object TabDDA: TTabSheet
          Caption = 'Rastreamento de Títulos (DDA)'
          object cxDBRadioGroup10: TDBRadioGroup
            Left = 8
            Top = 4
            Width = 380
            Height = 40
            Caption = 'Tipo Conta'
            Columns = 2
            DataField = 'TIPO_CONTA'
            Items.Strings = (
              '1 - Conta Corrente'
              '2 - Poupança')
            Values.Strings = (
              '1'
              '2')
          end
          object cxDBRadioGroup18: TDBRadioGroup
            Left = 8
            Top = 48
            Width = 380
            Height = 110
            Caption = 'Tipo de Documento'
            DataField = 'TIPO_DOCUMENTO'
            Items.Strings = (
              '01- Nota Fiscal / Fatura'
              '02 - Fatura'
              '03 - Nota Fiscal'
              '04 - Duplicata'
              '05 - Outros')
            Values.Strings = (
              '01'
              '02'
              '03'
              '04'
              '05')
          end
          object Panel14: TPanel
            Left = 8
            Top = 160
            Width = 400
            Height = 60
            BevelOuter = bvNone
            object dbeMoedaDDA: TDBEdit
              Left = 4
              Top = 4
              Width = 34
              DataField = 'MOEDA'
              MaxLength = 1
            end
            object dbeCampoLivreDDA: TDBEdit
              Left = 40
              Top = 4
              Width = 190
              DataField = 'CAMPO_LIVRE'
              MaxLength = 25
            end
            object dbeDigitoCodigoBarraDDA: TDBEdit
              Left = 240
              Top = 4
              Width = 34
              DataField = 'DIGITO_CODIGO_BARRA'
              MaxLength = 1
            end
            object dbeReconhecimentoDividaDDA: TDBEdit
              Left = 280
              Top = 4
              Width = 34
              DataField = 'RECONHECIMENTO_DIVIDA'
              MaxLength = 2
            end
            object dbeMotivoAlegacaoDDA: TDBEdit
              Left = 320
              Top = 4
              Width = 34
              DataField = 'CODIGO_MOTIVO_ALEGACAO'
              MaxLength = 4
            end
          end
        end
      end
    end
    object TabHSBC: TTabSheet
      Caption = 'HSBC'
      object DBEdit6: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 308
      end
      object DBEdit13: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 336
      end
      object SpeedButton10: TSpeedButton
        Left = 760
        Top = 364
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object Label21: TLabel
        Caption = ''
        Left = 560
        Top = 392
      end
      object DBEdit4: TDBEdit
        DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        Left = 420
        Top = 420
        CharCase = ecUpperCase
      end
      object ComLed2: TComLed
        Left = 420
        Top = 448
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarHSBC: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 476
      end
      object pnlExtrasHSBC: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object SpeedButton29: TSpeedButton
          Left = 730
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object DBComboBox2: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
        end
        object Label17: TLabel
          Caption = 'Label17'
          Left = 8
          Top = 4
        end
        object DBEdit11: TDBEdit
          DataField = 'CODIGO_PARAMETRO_PAG_INSS'
          Left = 8
          Top = 32
        end
        object DBText4: TDBText
          DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
          Left = 8
          Top = 60
        end
        object SpeedButton9: TSpeedButton
          Left = 8
          Top = 88
        end
        object DBEdit7: TDBEdit
          DataField = 'CODIGO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 116
        end
        object DBEdit9: TDBEdit
          DataField = 'DIGITO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 144
        end
        object DBEdit8: TDBEdit
          DataField = 'CONTA_CORRENTE_FORNECEDOR'
          Left = 8
          Top = 172
        end
        object DBEdit10: TDBEdit
          DataField = 'DIGITO_CONTA_FORNECEDOR'
          Left = 8
          Top = 200
        end
        object AdrockDBRadioGroup12: TDBRadioGroup
          Width = 560
          Height = 200
          Caption = 'Finalidade'
          Columns = 2
          Items.Strings = (
            'Pagamento de Dividendos'
            'Pagamento de Fornecedores'
            'Paramento de Tributos de Impostos'
            'Pagamento de Empréstimos'
            'Pagamento de Comissões'
            'Pagamento de Lojistas '
            'Pagamento Despesas Viajante em Trânsito'
            'Pag. Adiantamento/Acerto despesa de Viagens'
            'Reembolso de Despesas'
            'Reembolso Autorizado'
            'Pagamento de Benefícios (Complementação Aposentaria/Pensão)'
            'Pagamento Assistência Médica/Odontológica'
            'Pagamento PIS/PASEP'
            'Pagamento da Guia da Previdência Social'
            'Pagamento Salário'
            'Pagamento Adiantamento Salário'
            'Pagamento Décimo Terceiro'
            'Pagamento de Férias'
            'Pagamento Aposentadoria/Outras')
          Values.Strings = (
            '10'
            '20'
            '22'
            '34'
            '36'
            '40'
            '60'
            '61'
            '62'
            '70'
            '90'
            '91'
            '92'
            '95'
            '30'
            '31'
            '32'
            '33'
            '39')
          DataField = 'FINALIDADE_DOC'
          Left = 8
          Top = 228
        end
        object DBEdit3: TDBEdit
          DataField = 'VALOR'
          Left = 8
          Top = 256
        end
      end
      object PageControl3: TPageControl
        Align = alClient
        object TabSheet1: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object AdrockDBRadioGroup6: TDBRadioGroup
            Left = 8
            Top = 4
            Width = 380
            Height = 40
            Caption = 'Tipo Conta'
            Columns = 2
            DataField = 'TIPO_CONTA'
            Items.Strings = (
              '1 - Conta Corrente'
              '2 - Poupança')
            Values.Strings = (
              '1'
              '2')
          end
          object DBEdit5: TDBEdit
            Left = 8
            Top = 52
            Width = 140
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
        object TabSheet2: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança no HSBC'
          object rgTipoLayoutHSBC: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Label20: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarHSBC: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton12: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarHSBC: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarHSBC: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarHSBC: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridHSBC: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoHSBC: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoHSBC: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
      end
    end
    object TabBrasil: TTabSheet
      Caption = 'Banco do Brasil'
      object dbtCodBancoFornBB: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 504
      end
      object psqBancoBB: TSpeedButton
        Left = 760
        Top = 532
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lblBancoForn: TLabel
        Caption = ''
        Left = 560
        Top = 560
      end
      object cadBanco: TSpeedButton
        Left = 760
        Top = 588
        Width = 23
        Height = 22
        Hint = 'Cadastrar Bancos'
        ShowHint = True
      end
      object ComLed3: TComLed
        Left = 420
        Top = 616
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarBrasil: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 644
      end
      object pnlExtrasBrasil: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object psqBancoBB1: TSpeedButton
          Left = 730
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object dbFormaLancamento: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
        end
        object ckPagFGTSBB: TDBCheckBox
          ValueChecked = '1'
          ValueUnchecked = '0'
          DataField = 'PAGAMENTO_FGTS'
          Left = 8
          Top = 4
        end
        object dbeCodBancoForn: TDBEdit
          DataField = 'CODIGO_BANCO_FORNECEDOR'
          Left = 8
          Top = 32
        end
        object dbAgFornBB: TDBEdit
          DataField = 'CODIGO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 60
        end
        object dbDigAgFornBB: TDBEdit
          DataField = 'DIGITO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 88
        end
        object dbCcFornBB: TDBEdit
          DataField = 'CONTA_CORRENTE_FORNECEDOR'
          Left = 8
          Top = 116
        end
        object dbDigCcFornBB: TDBEdit
          DataField = 'DIGITO_CONTA_FORNECEDOR'
          Left = 8
          Top = 144
        end
        object rgTipoServicoBB: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Pagamento Fornecedor')
          Values.Strings = (
            '20')
          Left = 8
          Top = 172
        end
        object rgTipoServicoDupBB: TDBRadioGroup
          Left = 8
          Top = 200
        end
        object pnlTipoServPagBB: TPanel
          Left = 8
          Top = 228
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
      end
      object pgFormaLancBB: TPageControl
        Align = alClient
        object TabCreditoCCBB: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlFavorecidoBB: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDadosFavorecidoBB: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
        end
        object TabDupBancariaBB: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgTipoLayoutBB: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarBB: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarBB: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object btnApagaCodBarBB: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarBB: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarBB: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarBB: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridBB: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoBB: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoBB: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabTributoBB: TTabSheet
          Caption = 'Tributo'
          object pnlDataExercicioBB: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlParcelaTributoBB: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlReceitaTributoBB: TPanel
            Left = 8
            Top = 60
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlValorOutrasEntidadesBB: TPanel
            Left = 8
            Top = 88
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlIeTributoBB: TPanel
            Left = 8
            Top = 116
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDividaAtivaTributoBB: TPanel
            Left = 8
            Top = 144
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlTipoServicoTributoBB: TPanel
            Left = 8
            Top = 172
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlFGTSBB: TPanel
            Left = 8
            Top = 200
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object lblExercicioBB: TLabel
            Caption = 'lblExercicioBB'
            Left = 8
            Top = 228
          end
        end
      end
    end
    object TabReal: TTabSheet
      Caption = 'Banco Real'
      object dbtCodBancoFornReal: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 672
      end
      object psqBancoReal: TSpeedButton
        Left = 760
        Top = 700
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lblBancoFornReal: TLabel
        Caption = ''
        Left = 560
        Top = 728
      end
      object SpeedButton15: TSpeedButton
        Left = 760
        Top = 756
        Width = 23
        Height = 22
        Hint = 'Cadastrar Bancos'
        ShowHint = True
      end
      object ComLed4: TComLed
        Left = 420
        Top = 784
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarraReal: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 812
      end
      object pnlExtrasReal: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object lblReferenciaTributo: TLabel
          Caption = 'lblReferenciaTributo'
          Left = 8
          Top = 4
        end
        object dbeReferenciaTributo: TDBEdit
          DataField = 'NUMERO_REFERENCIA_TRIBUTO'
          Left = 8
          Top = 32
        end
        object ckPagFGTSReal: TDBCheckBox
          ValueChecked = '1'
          ValueUnchecked = '0'
          DataField = 'PAGAMENTO_FGTS'
          Left = 8
          Top = 60
        end
        object pnlParcelaIpvaReal: TPanel
          Left = 8
          Top = 88
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
        object dbeCodBancoFornReal: TDBEdit
          DataField = 'CODIGO_BANCO_FORNECEDOR'
          Left = 8
          Top = 116
        end
        object psqBancoReal1: TSpeedButton
          Left = 8
          Top = 144
        end
        object dbCcFornReal: TDBEdit
          DataField = 'CONTA_CORRENTE_FORNECEDOR'
          Left = 8
          Top = 172
        end
        object dbDigCcFornReal: TDBEdit
          DataField = 'DIGITO_CONTA_FORNECEDOR'
          Left = 8
          Top = 200
        end
        object rgTipoServicoDupReal: TDBRadioGroup
          Left = 8
          Top = 228
        end
        object dbFormaLancamentoReal: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
        end
      end
      object pgFormaLancReal: TPageControl
        Align = alClient
        object TabCreditoCCReal: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlFavorecidoReal: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDadosFavorecidoReal: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
        end
        object TabDupBancariaReal: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgTipoLayoutReal: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarReal: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarReal: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton16: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarReal: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarReal: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarReal: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridReal: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoReal: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoReal: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabTributoReal: TTabSheet
          Caption = 'Tributo '
          object pnlDataExercicio: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlParcelaTributoReal: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlReceitaTributoReal: TPanel
            Left = 8
            Top = 60
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlValorOutrasEntidadesReal: TPanel
            Left = 8
            Top = 88
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlIeTributoReal: TPanel
            Left = 8
            Top = 116
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDividaAtivaTributoReal: TPanel
            Left = 8
            Top = 144
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlTipoServicoTributoReal: TPanel
            Left = 8
            Top = 172
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlFGTSReal: TPanel
            Left = 8
            Top = 200
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object lblExercicio: TLabel
            Caption = 'lblExercicio'
            Left = 8
            Top = 228
          end
        end
        object TabIpvaReal: TTabSheet
          Caption = 'Ipva'
        end
      end
    end
    object TabUnibanco: TTabSheet
      Caption = 'Unibanco'
      object dbeCodBancoFornUnb: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 840
      end
      object dbtCodBancoFornUnb: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 868
      end
      object psqBancoUnb: TSpeedButton
        Left = 760
        Top = 896
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lblBancoFornUnb: TLabel
        Caption = ''
        Left = 560
        Top = 924
      end
      object SpeedButton17: TSpeedButton
        Left = 760
        Top = 952
        Width = 23
        Height = 22
        Hint = 'Cadastrar Bancos'
        ShowHint = True
      end
      object ComLed5: TComLed
        Left = 420
        Top = 980
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarraUnb: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 1008
      end
      object dbeTipoDocUnb: TDBEdit
        DataField = 'TIPO_DOCUMENTO'
        Left = 420
        Top = 1036
      end
      object psqTipoDocUnb: TSpeedButton
        Left = 760
        Top = 1064
        Width = 23
        Height = 22
        Hint = 'Pesquisa Tipo Documento'
        ShowHint = True
      end
      object dbeCodReceitaUnb: TDBEdit
        DataField = 'CODIGO_RECEITA_TRIBUTO'
        Left = 420
        Top = 1092
      end
      object pnlExtrasUnibanco: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object psqBancoUnb1: TSpeedButton
          Left = 730
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object lblReferenciaTributoUnb: TLabel
          Caption = 'lblReferenciaTributoUnb'
          Left = 8
          Top = 4
        end
        object dbeReferenciaTributoUnb: TDBEdit
          DataField = 'NUMERO_REFERENCIA_TRIBUTO'
          Left = 8
          Top = 32
        end
        object rgTipoServicoUnb: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Pagamento Salários'
            'Pagamento de Fornecedores'
            'Pagamento de Terceiros'
            'Seviços'
            'Ordem de Pagamento'
            'Cheque Administrativo')
          Values.Strings = (
            '1'
            '2'
            '3'
            '4'
            '7'
            '8')
          Left = 8
          Top = 60
        end
        object dbFormaLancamentoUnb: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
        end
      end
      object pgFormaLancUnb: TPageControl
        Align = alClient
        object TabCreditoCCUnb: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlFavorecidoUnb: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDadosFavorecidoUnb: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
        end
        object TabDupBancariaUnb: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgTipoLayoutUnb: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarUnb: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarUnb: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton18: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarUnb: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarUnb: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarUnb: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridUnb: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoUnb: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoUnb: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabTributoUnb: TTabSheet
          Caption = 'Tributo '
          object pnlDataExercicioUnb: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlParcelaTributoUnb: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlReceitaTributoUnb: TPanel
            Left = 8
            Top = 60
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlValorOutrasEntidadesUnb: TPanel
            Left = 8
            Top = 88
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlIeTributoUnb: TPanel
            Left = 8
            Top = 116
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDividaAtivaTributoUnb: TPanel
            Left = 8
            Top = 144
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlTipoServicoTributoUnb: TPanel
            Left = 8
            Top = 172
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlFGTSUnb: TPanel
            Left = 8
            Top = 200
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlTipoDocumentoTribUnb: TPanel
            Left = 8
            Top = 228
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object psqCodPagGPSUnb: TSpeedButton
            Left = 8
            Top = 256
          end
          object lblExercicioUnb: TLabel
            Caption = 'lblExercicioUnb'
            Left = 8
            Top = 284
          end
        end
      end
    end
    object TabCitibank: TTabSheet
      Caption = 'CitiBank'
      object dbeCodBancoFornCtb: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 1120
      end
      object dbtCodBancoFornCtb: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 1148
      end
      object psqBancoCtb: TSpeedButton
        Left = 760
        Top = 1176
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lblBancoFornCtb: TLabel
        Caption = ''
        Left = 560
        Top = 1204
      end
      object SpeedButton19: TSpeedButton
        Left = 760
        Top = 1232
        Width = 23
        Height = 22
        Hint = 'Cadastrar Bancos'
        ShowHint = True
      end
      object ComLed6: TComLed
        Left = 420
        Top = 1260
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarraCtb: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 1288
      end
      object dbeFilialCitiBank: TDBEdit
        DataField = 'CODIGO_FILIAL'
        Left = 420
        Top = 1316
      end
      object psqFilialCitiBank: TSpeedButton
        Left = 760
        Top = 1344
        Width = 23
        Height = 22
        Hint = 'Pesquisa Filial'
        ShowHint = True
      end
      object lblFilialCitiBank: TLabel
        Caption = ''
        Left = 560
        Top = 1372
      end
      object pnlExtrasCitibank: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object psqBancoCtb1: TSpeedButton
          Left = 730
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object pnlFilialCCCtb: TPanel
          Left = 8
          Top = 4
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
        object dbFormaLancamentoCtb: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
        end
      end
      object pgFormaLancCtb: TPageControl
        Align = alClient
        object TabCreditoCCCtb: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlFavorecidoCtb: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDadosFavorecidoCtb: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
        end
        object TabDupBancariaCtb: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgTipoLayoutCtb: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarCtb: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarCtb: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton20: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarCtb: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarCtb: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarCtb: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridCtb: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoCtb: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletouCtb: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
      end
    end
    object TabItau: TTabSheet
      Caption = 'Itaú'
      object dbeCodBancoFornItau: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 1400
      end
      object dbtCodBancoFornItau: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 1428
      end
      object psqBancoItau: TSpeedButton
        Left = 760
        Top = 1456
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lblBancoFornItau: TLabel
        Caption = ''
        Left = 560
        Top = 1484
      end
      object SpeedButton21: TSpeedButton
        Left = 760
        Top = 1512
        Width = 23
        Height = 22
        Hint = 'Cadastrar Bancos'
        ShowHint = True
      end
      object ComLed7: TComLed
        Left = 420
        Top = 1540
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarraItau: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 1568
      end
      object dbtCodigoPagamentoItau: TDBEdit
        DataField = 'CODIGO_PARAMETRO_PAG_INSS'
        Left = 420
        Top = 1596
      end
      object psqCodigoPagamentoItau: TSpeedButton
        Left = 760
        Top = 1624
        Width = 23
        Height = 22
        Hint = 'Pesquisa Código de Pagamento'
        ShowHint = True
      end
      object lblCodigoPagamentoItau: TDBText
        DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
        Left = 560
        Top = 1652
      end
      object pnlExtrasItau: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object psqBancoItau1: TSpeedButton
          Left = 730
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object rgTipoServicoItau: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Dividendos'
            'Debêntures'
            'Fornecedores'
            'Tributos'
            'Salários'
            'Fundos De Investimentos'
            'Sinistros De Seguros'
            'Despesas Viajante Em Trânsito'
            'Representantes Autorizados')
          Values.Strings = (
            '10'
            '15'
            '20'
            '22'
            '30'
            '40'
            '50'
            '60'
            '80')
          Left = 8
          Top = 4
        end
        object rgTipoServicoDupItau: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Fornecedores'
            'Diversos'
            'Tributos')
          Values.Strings = (
            '20'
            '98'
            '22')
          Left = 8
          Top = 32
        end
        object pnlPagadorItau: TPanel
          Left = 8
          Top = 60
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
        object cxTipoChave: TDBRadioGroup
          DataField = 'TIPO_CHAVE'
          Items.Strings = (
            'Telefone'
            'E-mail'
            'CPF/CNPJ'
            'Chave Aleatória')
          Values.Strings = (
            '01'
            '02'
            '03'
            '04')
          Left = 8
          Top = 88
        end
        object memoChave: TDBMemo
          DataField = 'CHAVE_PIX'
          Left = 8
          Top = 116
        end
        object memoQRCode: TDBMemo
          DataField = 'PIX_QRCODE'
          Left = 8
          Top = 144
        end
        object cxDBRG_itau_pix: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Dividendos'
            'Debêntures'
            'Fornecedores')
          Values.Strings = (
            '10'
            '15'
            '20')
          Left = 8
          Top = 172
        end
        object dbAgFornItau: TDBEdit
          DataField = 'CODIGO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 200
        end
        object dbDigAgFornItau: TDBEdit
          DataField = 'DIGITO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 228
        end
        object dbCcFornItau: TDBEdit
          DataField = 'CONTA_CORRENTE_FORNECEDOR'
          Left = 8
          Top = 256
        end
        object dbDigCcFornItau: TDBEdit
          DataField = 'DIGITO_CONTA_FORNECEDOR'
          Left = 8
          Top = 284
        end
        object lblAgFornItau: TLabel
          Caption = 'lblAgFornItau'
          Left = 8
          Top = 312
        end
        object lblDigAgFornItau: TLabel
          Caption = 'lblDigAgFornItau'
          Left = 8
          Top = 340
        end
        object lblContaFornItau: TLabel
          Caption = 'lblContaFornItau'
          Left = 8
          Top = 368
        end
        object lblDigContaFornItau: TLabel
          Caption = 'lblDigContaFornItau'
          Left = 8
          Top = 396
        end
        object dbFormaLancamentoItau: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
        end
      end
      object pgFormaLancItau: TPageControl
        Align = alClient
        object TabCreditoCCItau: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlFavorecidoItau: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDadosFavorecidoItau: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
        end
        object TabDupBancariaItau: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgTipoLayoutItau: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarItau: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarItau: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton22: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarItau: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarItau: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarItau: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridItau: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoItau: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoItau: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabTributoItau: TTabSheet
          Caption = 'Tributo '
          object pnlDataExercicioItau: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlParcelaTributoItau: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlReceitaTributoItau: TPanel
            Left = 8
            Top = 60
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlValorOutrasEntidadesItau: TPanel
            Left = 8
            Top = 88
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlIeTributoItau: TPanel
            Left = 8
            Top = 116
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDividaAtivaTributoItau: TPanel
            Left = 8
            Top = 144
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlTipoServicoTributoItau: TPanel
            Left = 8
            Top = 172
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlFGTSItau: TPanel
            Left = 8
            Top = 200
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlHonorarioItau: TPanel
            Left = 8
            Top = 228
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlCodigoPagamento: TPanel
            Left = 8
            Top = 256
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlNumReferenciaItau: TPanel
            Left = 8
            Top = 284
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object lblExercicioItau: TLabel
            Caption = 'lblExercicioItau'
            Left = 8
            Top = 312
          end
        end
        object TabIpvaItau: TTabSheet
          Caption = 'Ipva'
        end
        object tbPIX: TTabSheet
          Caption = 'Pix'
        end
      end
    end
    object TabSantander: TTabSheet
      Caption = 'Santander'
      object dbtCodBancoFornSantander: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 1680
      end
      object psqBancoSantander: TSpeedButton
        Left = 760
        Top = 1708
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lblBancoFornSantander: TLabel
        Caption = ''
        Left = 560
        Top = 1736
      end
      object SpeedButton14: TSpeedButton
        Left = 760
        Top = 1764
        Width = 23
        Height = 22
        Hint = 'Cadastrar Bancos'
        ShowHint = True
      end
      object ComLed8: TComLed
        Left = 420
        Top = 1792
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblCodBarraSantander: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 1820
      end
      object ComLed11: TComLed
        Left = 420
        Top = 1876
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object Label269: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 1904
      end
      object pnlExtrasSantander: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object dbFormaLancamentoSantander: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
        end
        object edtObservacaoPagFor: TDBEdit
          Left = 420
          Top = 32
          DataField = 'OBSERVACAO_PAGFOR'
        end
        object lblReferenciaTributoSantander: TLabel
          Caption = 'lblReferenciaTributoSantander'
          Left = 8
          Top = 4
        end
        object dbeReferenciaTributoSantander: TDBEdit
          DataField = 'NUMERO_REFERENCIA_TRIBUTO'
          Left = 8
          Top = 32
        end
        object pnlTipoServicoSantander: TPanel
          Left = 8
          Top = 60
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
        object pnlObservacao: TPanel
          Left = 8
          Top = 88
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
        object pnlTipoContaSantander: TPanel
          Left = 8
          Top = 116
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
        object pnlCamaraCompensacaoSantander: TPanel
          Left = 8
          Top = 144
          Width = 400
          Height = 25
          BevelOuter = bvNone
        end
        object dbeCodBancoFornSantander: TDBEdit
          DataField = 'CODIGO_BANCO_FORNECEDOR'
          Left = 8
          Top = 172
        end
        object psqBancoSantander1: TSpeedButton
          Left = 8
          Top = 200
        end
      end
      object pgFormaLancSantander: TPageControl
        Align = alClient
        object TabCreditoCCSantander: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlFavorecidoSantander: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDadosFavorecidoSantander: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
        end
        object TabDupBancariaSantander: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgTipoLayoutSantander: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarSantander: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarSantander: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton23: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarSantander: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarSantander: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarSantander: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridSantander: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoSantander: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoSantander: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabTributoSantander: TTabSheet
          Caption = 'Tributo '
          object pnlDataExercicioSantander: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlParcelaTributoSantander: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlReceitaTributoSantander: TPanel
            Left = 8
            Top = 60
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlValorOutrasEntidadesSantander: TPanel
            Left = 8
            Top = 88
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlIeTributoSantander: TPanel
            Left = 8
            Top = 116
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDividaAtivaTributoSantander: TPanel
            Left = 8
            Top = 144
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlTipoServicoTributoSantander: TPanel
            Left = 8
            Top = 172
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlFGTSSantander: TPanel
            Left = 8
            Top = 200
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object lblExercicioSantander: TLabel
            Caption = 'lblExercicioSantander'
            Left = 8
            Top = 228
          end
        end
        object TabIpvaSantander: TTabSheet
          Caption = 'Ipva'
        end
        object TabContasTributosComCodigoBarrasSantander: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object rgTipoLayoutSantanderCtaTriComCodigoBarra: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object edtCodBarraSantanderCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
          end
          object SpeedButton24: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtLinDig1SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
          end
          object edtLinDig2SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
          end
          object edtLinDig3SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
          end
          object edtLinDig4SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
          end
          object SpeedButton28: TSpeedButton
            Left = 410
            Top = 99
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtDataVencimentoSantanderCtaTriComCodigoBarra: TDBDateEdit
            Left = 8
            Top = 136
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
          end
          object edtValorSantanderCtaTriComCodigoBarra: TDBEdit
            Left = 120
            Top = 136
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
          end
        end
      end
    end
    object TabBradescoCNAB240: TTabSheet
      Caption = 'Bradesco'
      object dbeCodBancoFornBradesco: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 1932
      end
      object dbtCodBancoFornBradesco: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 1960
      end
      object psqBancoBradesco1: TSpeedButton
        Left = 760
        Top = 1988
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object lblBancoFornBradesco: TLabel
        Caption = ''
        Left = 560
        Top = 2016
      end
      object SpeedButton25: TSpeedButton
        Left = 760
        Top = 2044
        Width = 23
        Height = 22
        Hint = 'Cadastrar Bancos'
        ShowHint = True
      end
      object ComLed9: TComLed
        Left = 420
        Top = 2072
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object Label235: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 2100
      end
      object ComLed10: TComLed
        Left = 420
        Top = 2128
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object Label263: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 2156
      end
      object dbtCodigoPagamentoBradesco: TDBEdit
        DataField = 'CODIGO_PARAMETRO_PAG_INSS'
        Left = 420
        Top = 2212
      end
      object psqCodigoPagamentoBradesco: TSpeedButton
        Left = 760
        Top = 2240
        Width = 23
        Height = 22
        Hint = 'Pesquisa Código de Pagamento'
        ShowHint = True
      end
      object DBText22: TDBText
        DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
        Left = 560
        Top = 2268
      end
      object pnlExtrasBradescoCNAB240: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
        object psqBancoBradesco: TSpeedButton
          Left = 730
          Top = 4
          Width = 23
          Height = 22
          Hint = 'Pesquisa Banco'
          ShowHint = True
        end
        object rgTipoServicoBradesco: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Crédito em Conta'
            'Aluguel/Condomínio'
            'Duplicata/Títulos'
            'Dividendos'
            'Mensalidade Escolar'
            'Salários'
            'Fornecedores'
            'Câmbios/Fundos/Bolsa'
            'Repasse de Arrecadação/Pagamento de Tributos')
          Values.Strings = (
            '01'
            '02'
            '03'
            '04'
            '05'
            '06'
            '07'
            '08'
            '09')
          Left = 8
          Top = 4
        end
        object rgTipoServicoDupBradesco: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Fornecedores'
            'Diversos'
            'Tributos')
          Values.Strings = (
            '20'
            '98'
            '22')
          Left = 8
          Top = 32
        end
        object cxDBRG_tipo_chave_pix: TDBRadioGroup
          DataField = 'TIPO_CHAVE'
          Items.Strings = (
            'Telefone'
            'E-mail'
            'CPF/CNPJ'
            'Chave Aleatória'
            'Dados Bancários')
          Values.Strings = (
            '01'
            '02'
            '03'
            '04'
            '05')
          Left = 8
          Top = 60
        end
        object DBM_chave_pix: TDBMemo
          DataField = 'CHAVE_PIX'
          Left = 8
          Top = 88
        end
        object DBM_pix_qrcode: TDBMemo
          DataField = 'PIX_QRCODE'
          Left = 8
          Top = 116
        end
        object cxDBRG_tipo_do_pagamento: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Crédito em Conta')
          Values.Strings = (
            '01')
          Left = 8
          Top = 144
        end
        object dbAgFornBradesco: TDBEdit
          DataField = 'CODIGO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 172
        end
        object dbDigAgFornBradesco: TDBEdit
          DataField = 'DIGITO_AGENCIA_FORNECEDOR'
          Left = 8
          Top = 200
        end
        object dbCcFornBradesco: TDBEdit
          DataField = 'CONTA_CORRENTE_FORNECEDOR'
          Left = 8
          Top = 228
        end
        object dbDigCcFornBradesco: TDBEdit
          DataField = 'DIGITO_CONTA_FORNECEDOR'
          Left = 8
          Top = 256
        end
        object lblAgFornBradesco: TLabel
          Caption = 'lblAgFornBradesco'
          Left = 8
          Top = 284
        end
        object lblDigAgFornBradesco: TLabel
          Caption = 'lblDigAgFornBradesco'
          Left = 8
          Top = 312
        end
        object lblContaFornBradesco: TLabel
          Caption = 'lblContaFornBradesco'
          Left = 8
          Top = 340
        end
        object lblDigContaFornBradesco: TLabel
          Caption = 'lblDigContaFornBradesco'
          Left = 8
          Top = 368
        end
        object DBCBFormaLancamentoBradesco: TDBComboBox
          Left = 420
          Top = 4
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
        end
      end
      object pgFormaLancBradesco: TPageControl
        Align = alClient
        object TabCreditoCCBradesco: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlFavorecidoBradesco: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDadosFavorecidoBradesco: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
        end
        object TabDupBancariaBradesco: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgTipoLayoutBradesco: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Label230: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtCodBarBradesco: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpeedButton26: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object dbtTipoCodBarBradesco: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object psqTipoCodBarbradesco: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarBradesco: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridBradesco: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoBradesco: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoBradesco: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabTributoBradesco: TTabSheet
          Caption = 'Tributo '
          object pnlDataExercicioBradesco: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlParcelaTributoBradesco: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlReceitaTributoBradesco: TPanel
            Left = 8
            Top = 60
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlValorOutrasEntidadesBradesco: TPanel
            Left = 8
            Top = 88
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlIeTributoBradesco: TPanel
            Left = 8
            Top = 116
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlDividaAtivaTributoBradesco: TPanel
            Left = 8
            Top = 144
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlTipoServicoTributoBradesco: TPanel
            Left = 8
            Top = 172
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlFGTSBradesco: TPanel
            Left = 8
            Top = 200
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlHonorarioBradesco: TPanel
            Left = 8
            Top = 228
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlCodigoPagamentoBradesco: TPanel
            Left = 8
            Top = 256
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object pnlNumReferenciaBradesco: TPanel
            Left = 8
            Top = 284
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object lblExercicioBradesco: TLabel
            Caption = 'lblExercicioBradesco'
            Left = 8
            Top = 312
          end
        end
        object TabIpvaBradeco: TTabSheet
          Caption = 'Ipva'
        end
        object TabContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object rgTipoLayoutBradescoCtaTriComCodigoBarra: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object edtCodBarraBradescoCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
          end
          object SpeedButton27: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtLinDig1BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
          end
          object edtLinDig2BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
          end
          object edtLinDig3BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
          end
          object edtLinDig4BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
          end
          object SpeedButton13: TSpeedButton
            Left = 410
            Top = 99
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtDataVencimentoCtaTriComCodigoBarra: TDBDateEdit
            Left = 8
            Top = 136
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
          end
          object edtValorCtaTriComCodigoBarra: TDBEdit
            Left = 120
            Top = 136
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
          end
        end
        object TabPix: TTabSheet
          Caption = 'Pix'
        end
      end
    end
    object TbSSicoob: TTabSheet
      Caption = 'SICOOB'
      object DBLkC_ModalidadeSicoob: TDBLookupComboBox
        Left = 420
        Top = 560
        Width = 300
        DataField = 'MODALIDADE_PAGAMENTO'
        ListSource = DS_ModalidadePagFor
        KeyField = 'MODALIDADE_PAGAMENTO'
        ListField = 'DESCRICAO_MODALIDADE'
      end
      object DBEdit156: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 2296
      end
      object DBEdtCodBancoFornSicoob: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 2324
      end
      object SpBBancoFornSicoob: TSpeedButton
        Left = 760
        Top = 2352
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object LblBancoFornSicoob: TLabel
        Caption = ''
        Left = 560
        Top = 2380
      end
      object ComLedSicoob: TComLed
        Left = 420
        Top = 2408
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object LblCodBarSicoob: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 2436
      end
      object ComLedCtoSicoob: TComLed
        Left = 420
        Top = 2464
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object LblCodBarCtoSicoob: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 2492
      end
      object Edt_CodigoPagamentoSicoob: TDBEdit
        DataField = 'CODIGO_PARAMETRO_PAG_INSS'
        Left = 420
        Top = 2520
      end
      object SpBCodigoPagamentoSicoob: TSpeedButton
        Left = 760
        Top = 2548
        Width = 23
        Height = 22
        Hint = 'Pesquisa Código de Pagamento'
        ShowHint = True
      end
      object DBText25: TDBText
        DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
        Left = 560
        Top = 2576
      end
      object CkBPgtoFGTSSicoob: TDBCheckBox
        Caption = 'Pagamento de FGTS'
        DataField = 'PAGAMENTO_FGTS'
        ValueChecked = '1'
        ValueUnchecked = '0'
        Left = 420
        Top = 2604
      end
      object pnlExtrasTbSSicoob: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
          object PnlFavorecidoSicoob: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object PnlFavorecidoCPF_CNPJSicoob: TPanel
            Left = 8
            Top = 32
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
      end
      object PgCSicoob: TPageControl
        Align = alClient
        object TbSCreditoCCSicoob: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object cxDBRadioGroup28: TDBRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Câmara de Compensação '
            Columns = 2
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED')
            Values.Strings = (
              '700'
              '018')
          end
          object DBLookupComboBox1: TDBLookupComboBox
            Left = 470
            Top = 60
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
          object DBLookupComboBox2: TDBLookupComboBox
            Left = 470
            Top = 88
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
          end
          object DBLookupComboBox3: TDBLookupComboBox
            Left = 470
            Top = 116
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
          end
        end
        object TbSDupBancariaSicoob: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object RdGTipoLayoutSicoob: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Label296: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object EdtCodBarraSicoob: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpBCodigoBarraSicoob: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object DBEdTipoCodBarSicoob: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object SpBTipoCodigoBarraSicoob: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSicoob: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridSicoob: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object DBText184: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object DBEdit184: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object DBLookupComboBox4: TDBLookupComboBox
            Left = 470
            Top = 220
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
        object TbSContasTributosComCodigoBarrasSicoob: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosSicoob: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object EdtCodBarraSicoobCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
          end
          object SpeedButton30: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object EdtLinDig1SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
          end
          object EdtLinDig2SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
          end
          object EdtLinDig3SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
          end
          object EdtLinDig4SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
          end
          object SpeedButton32: TSpeedButton
            Left = 410
            Top = 99
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object EdtDataVencimentoSicoobCtaTriComCodigoBarra: TDBDateEdit
            Left = 8
            Top = 136
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
          end
          object edtValorSicoobCtaTriComCodigoBarra: TDBEdit
            Left = 120
            Top = 136
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
          end
        end
        object TbSTributoSicoob: TTabSheet
          Caption = 'Tributo '
          object DBLookupComboBox5: TDBLookupComboBox
            Left = 470
            Top = 4
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
      end
    end
    object tabSofisa: TTabSheet
      Caption = 'Sofisa'
      object cmbSofisaModalidade: TDBLookupComboBox
        Left = 420
        Top = 560
        Width = 300
        DataField = 'MODALIDADE_PAGAMENTO'
        ListSource = DS_ModalidadePagFor
        KeyField = 'MODALIDADE_PAGAMENTO'
        ListField = 'DESCRICAO_MODALIDADE'
      end
      object edtSofisaBancoFornecedor: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 2632
      end
      object btnSofisaBancoFornecedor: TSpeedButton
        Left = 760
        Top = 2660
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object edtSofisaBancoFornecedorTT: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 2688
      end
      object btnSofisaBancoTT: TSpeedButton
        Left = 760
        Top = 2716
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object LblBancoFornSofisa: TLabel
        Caption = ''
        Left = 560
        Top = 2744
      end
      object ComLed12: TComLed
        Left = 420
        Top = 2772
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblSofisaLeitorCodBarraDesativado: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 2800
      end
      object edtSofisaTributoCodPagamento: TDBEdit
        DataField = 'CODIGO_PARAMETRO_PAG_INSS'
        Left = 420
        Top = 2828
      end
      object btnSofisaTributoCodPagamento: TSpeedButton
        Left = 760
        Top = 2856
        Width = 23
        Height = 22
        Hint = 'Pesquisa Código de Pagamento'
        ShowHint = True
      end
      object ettSofisaTributoCodPagamento: TDBText
        DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
        Left = 560
        Top = 2884
      end
      object edtSofisaFavorecido: TDBEdit
        DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        Left = 420
        Top = 2912
        CharCase = ecUpperCase
      end
      object ckb_Sofisa_tipo_chave_pix: TDBRadioGroup
        DataField = 'TIPO_CHAVE'
        Items.Strings = (
          'Telefone'
          'E-mail'
          'CPF/CNPJ'
          'Chave Aleatória')
        Values.Strings = (
          '01'
          '02'
          '03'
          '04')
        Left = 420
        Top = 2968
      end
      object edt_Sofisa_chave_pix: TDBMemo
        DataField = 'CHAVE_PIX'
        Left = 420
        Top = 2968
      end
      object cxDBCheckBox1: TDBCheckBox
        Caption = 'Pagamento de FGTS'
        DataField = 'PAGAMENTO_FGTS'
        ValueChecked = '1'
        ValueUnchecked = '0'
        Left = 420
        Top = 2996
      end
      object pnlExtrastabSofisa: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
          object pnlSofisaFavorecido: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
      end
      object pgcSofisaTipoDocumentos: TPageControl
        Align = alClient
        object tabSofisaContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object rgpSofisaCamaraCompensacao: TDBRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Câmara de Compensação '
            Columns = 2
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED')
            Values.Strings = (
              '700'
              '018')
          end
          object DBLookupComboBox6: TDBLookupComboBox
            Left = 470
            Top = 60
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
          object DBLookupComboBox7: TDBLookupComboBox
            Left = 470
            Top = 88
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
          end
          object DBLookupComboBox8: TDBLookupComboBox
            Left = 470
            Top = 116
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
          end
        end
        object tabSofisaTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgpSofisaTipoLayout: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblSofisaCodBarras: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtSofisaCodBarraTT: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object btnSofisaCodBarraLimpa: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtSofisaTipoCodBarraTT: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object btnSofisaTipoCodigoBarra: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSofisa: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridSofisa: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoSofisa: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoSofisa: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object DBLookupComboBox9: TDBLookupComboBox
            Left = 470
            Top = 220
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
        object tabSofisaContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosSofisa: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object EdtCodBarraSofisaCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
          end
          object btnCodBarraSofisaCtaTriComCodigoBarra: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object EdtLinDig1SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
          end
          object EdtLinDig2SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
          end
          object EdtLinDig3SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
          end
          object EdtLinDig4SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
          end
          object btnSofisaCodBrrasLimpaLinhaDigitavel: TSpeedButton
            Left = 410
            Top = 99
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object EdtDataVencimentoSofisaCtaTriComCodigoBarra: TDBDateEdit
            Left = 8
            Top = 136
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
          end
          object edtValorSofisaCtaTriComCodigoBarra: TDBEdit
            Left = 120
            Top = 136
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
          end
        end
        object tabSofisaTributo: TTabSheet
          Caption = 'Tributo'
          object DBLookupComboBox10: TDBLookupComboBox
            Left = 470
            Top = 4
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
        object tabSofisaPIX: TTabSheet
          Caption = 'PIX'
        end
      end
    end
    object tabBanrisul: TTabSheet
      Caption = 'Banrisul'
      object cmbBanrisulModalidade: TDBLookupComboBox
        Left = 420
        Top = 560
        Width = 300
        DataField = 'MODALIDADE_PAGAMENTO'
        ListSource = DS_ModalidadePagFor
        KeyField = 'MODALIDADE_PAGAMENTO'
        ListField = 'DESCRICAO_MODALIDADE'
      end
      object edtBanrisulBancoFornecedor: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 3024
      end
      object btnBanrisulBancoFornecedor: TSpeedButton
        Left = 760
        Top = 3052
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object edtBanrisulAgenciaFornecedor: TDBEdit
        DataField = 'CODIGO_AGENCIA_FORNECEDOR'
        Left = 420
        Top = 3080
      end
      object edtBanrisulDigitoAgenciaFornecedor: TDBEdit
        DataField = 'DIGITO_AGENCIA_FORNECEDOR'
        Left = 420
        Top = 3108
      end
      object edtBanrisulContaCorrenteFornecedor: TDBEdit
        DataField = 'CONTA_CORRENTE_FORNECEDOR'
        Left = 420
        Top = 3136
      end
      object edtBanrisulDigitoContaCorrenteFornecedor: TDBEdit
        DataField = 'DIGITO_CONTA_FORNECEDOR'
        Left = 420
        Top = 3164
      end
      object edtBanrisulBancoFornecedorTT: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 3192
      end
      object btnBanrisulBancoTT: TSpeedButton
        Left = 760
        Top = 3220
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object LblBancoFornBanrisul: TLabel
        Caption = ''
        Left = 560
        Top = 3248
      end
      object ComLed13: TComLed
        Left = 420
        Top = 3276
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblBanrisulLeitorCodBarraDesativado: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 3304
      end
      object edtBanrisulTributoCodPagamento: TDBEdit
        DataField = 'CODIGO_PARAMETRO_PAG_INSS'
        Left = 420
        Top = 3332
      end
      object btnBanrisulTributoCodPagamento: TSpeedButton
        Left = 760
        Top = 3360
        Width = 23
        Height = 22
        Hint = 'Pesquisa Código de Pagamento'
        ShowHint = True
      end
      object ettBanrisulTributoCodPagamento: TDBText
        DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
        Left = 560
        Top = 3388
      end
      object edtBanrisulFavorecido: TDBEdit
        DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        Left = 420
        Top = 3416
        CharCase = ecUpperCase
      end
      object cxDBCheckBox2: TDBCheckBox
        Caption = 'Pagamento de FGTS'
        DataField = 'PAGAMENTO_FGTS'
        ValueChecked = '1'
        ValueUnchecked = '0'
        Left = 420
        Top = 3444
      end
      object pnlExtrastabBanrisul: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
          object PnlBanrisulFavorecido: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
          object rgpBanrisulCamaraCompensacao: TDBRadioGroup
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED'
              'PIX')
            Values.Strings = (
              '700'
              '018'
              '009')
            Left = 8
            Top = 32
          end
          object ckb_Banrisul_tipo_chave_pix: TDBRadioGroup
            DataField = 'TIPO_CHAVE'
            Items.Strings = (
              'Telefone'
              'E-mail'
              'CPF/CNPJ'
              'Chave Aleatória'
              'Dados Bancários')
            Values.Strings = (
              '01'
              '02'
              '03'
              '04'
              '05')
            Left = 8
            Top = 60
          end
          object edt_Banrisul_chave_pix: TDBMemo
            DataField = 'CHAVE_PIX'
            Left = 8
            Top = 88
          end
      end
      object pgcBanrisulTipoDocumentos: TPageControl
        Align = alClient
        object tabBanrisulContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object ckb_Banrisul_tipo_do_pagamento: TDBLookupComboBox
            Left = 470
            Top = 60
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
          object cmbBanrisulComplementoTipoServico: TDBLookupComboBox
            Left = 470
            Top = 88
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
          end
          object cmbBanrisulFinalidadeTed: TDBLookupComboBox
            Left = 470
            Top = 116
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
          end
        end
        object tabBanrisulTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgpBanrisulTipoLayout: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblBanrisulCodBarras: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtBanrisulCodBarraTT: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object btnBanrisulCodBarraLimpa: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtBanrisulTipoCodBarraTT: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object btnBanrisulTipoCodigoBarra: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraBanrisul: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridBanrisul: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoBanrisul: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoBanrisul: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object cmbBanrisulTipoPagamento: TDBLookupComboBox
            Left = 470
            Top = 220
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
        object tabBanrisulContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosBanrisul: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object EdtCodBarraBanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
          end
          object SpeedButton39: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object EdtLinDig1BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
          end
          object edtLinDig2BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
          end
          object edtLinDig3BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
          end
          object edtLinDig4BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
          end
          object btnBanrisulCodBrrasLimpaLinhaDigitavel: TSpeedButton
            Left = 410
            Top = 99
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtDataVencimentoBanrisulCtaTriComCodigoBarra: TDBDateEdit
            Left = 8
            Top = 136
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
          end
          object edtValorBanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 120
            Top = 136
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
          end
        end
        object tabBanrisulTributo: TTabSheet
          Caption = 'Tributo'
          object cmBanrisulTributoTipoPagamento: TDBLookupComboBox
            Left = 470
            Top = 4
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
      end
    end
    object tabSafra: TTabSheet
      Caption = 'Safra'
      object cmbSafraModalidade: TDBLookupComboBox
        Left = 420
        Top = 560
        Width = 300
        DataField = 'MODALIDADE_PAGAMENTO'
        ListSource = DS_ModalidadePagFor
        KeyField = 'MODALIDADE_PAGAMENTO'
        ListField = 'DESCRICAO_MODALIDADE'
      end
      object edtSafraBancoFornecedor: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 3472
      end
      object btnSafraBancoFornecedor: TSpeedButton
        Left = 760
        Top = 3500
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object edtSafraBancoFornecedorTT: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 3528
      end
      object btnSafraBancoTT: TSpeedButton
        Left = 760
        Top = 3556
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object LblBancoFornSafra: TLabel
        Caption = ''
        Left = 560
        Top = 3584
      end
      object ComLed14: TComLed
        Left = 420
        Top = 3612
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object lblSafraLeitorCodBarraDesativado: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 3640
      end
      object edtSafraFavorecido: TDBEdit
        DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        Left = 420
        Top = 3668
        CharCase = ecUpperCase
      end
      object pnlExtrastabSafra: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
          object PnlSafraFavorecido: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
      end
      object pgcSafraTipoDocumentos: TPageControl
        Align = alClient
        object tabSafraContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlSafraCamaraCompensacao: TPanel
            Left = 8
            Top = 4
            Width = 300
            Height = 48
            BevelOuter = bvNone
            object rgpSafraCamaraCompensacao: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 250
              Height = 40
              Caption = ' Câmara de Compensação '
              Columns = 3
              DataField = 'CODIGO_COMPENSACAO'
              Items.Strings = (
                'DOC'
                'TED'
                'CC')
              Values.Strings = (
                '01'
                '02'
                '03')
            end
          end
          object rgSafraTipoDocumento: TDBRadioGroup
            Left = 8
            Top = 56
            Width = 380
            Height = 60
            Caption = ' Tipo Documento '
            Columns = 4
            DataField = 'TIPO_DOCUMENTO'
            Items.Strings = (
              'Duplicata'
              'Nota Fiscal'
              'Recibo'
              'NFF'
              'Bloqueto'
              'Outros'
              'Nota Promissória')
            Values.Strings = (
              'DUP'
              'NF'
              'REC'
              'NFF'
              'BLQ'
              'OUT'
              'NP')
          end
          object rgSafraCodigoOcorrencia: TDBRadioGroup
            Left = 8
            Top = 120
            Width = 380
            Height = 60
            Caption = ' Código Ocorrência '
            Columns = 3
            DataField = 'INDICATIVO_FORMA_PAGAMENTO'
            Items.Strings = (
              'Inclusão'
              'Alteração'
              'Exclusão'
              'Autorização'
              'Bloqueio'
              'Desbloqueio')
            Values.Strings = (
              '01'
              '02'
              '03'
              '04'
              '05'
              '06')
          end
        end
        object tabSafraTitulo: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object rgpSafraTipoLayout: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblSafraCodBarras: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object edtSafraCodBarraTT: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object btnSafraCodBarraLimpa: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object edtSafraTipoCodBarraTT: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object btnSafraTipoCodigoBarra: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSafra: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridSafra: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object dbtCampoBoletoSafra: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object dbeCampoBoletoSafra: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object rgSafraTipoDocumentoTT: TDBRadioGroup
            Left = 470
            Top = 4
            Width = 300
            Height = 90
            Caption = ' Tipo Documento '
            Columns = 2
            DataField = 'TIPO_DOCUMENTO'
            Items.Strings = (
              'Duplicata'
              'Nota Fiscal'
              'Recibo'
              'NFF'
              'Bloqueto'
              'Outros'
              'Nota Promissória')
            Values.Strings = (
              'DUP'
              'NF'
              'REC'
              'NFF'
              'BLQ'
              'OUT'
              'NP')
          end
          object rgSafraCodigoOcorrenciaTT: TDBRadioGroup
            Left = 470
            Top = 100
            Width = 300
            Height = 80
            Caption = ' Código Ocorrência '
            Columns = 2
            DataField = 'INDICATIVO_FORMA_PAGAMENTO'
            Items.Strings = (
              'Inclusão'
              'Alteração'
              'Exclusão'
              'Autorização'
              'Bloqueio'
              'Desbloqueio')
            Values.Strings = (
              '01'
              '02'
              '03'
              '04'
              '05'
              '06')
          end
        end
      end
    end
    object TabSicredi: TTabSheet
      Caption = 'Sicredi'
      object LkCSicrediModalidade: TDBLookupComboBox
        Left = 420
        Top = 560
        Width = 300
        DataField = 'MODALIDADE_PAGAMENTO'
        ListSource = DS_ModalidadePagFor
        KeyField = 'MODALIDADE_PAGAMENTO'
        ListField = 'DESCRICAO_MODALIDADE'
      end
      object Edt_CredioBancoFornecedorSicredi: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 3696
      end
      object SpB_CredioBancoFornecedorSicredi: TSpeedButton
        Left = 760
        Top = 3724
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object DBEdt_CodBancoFornSicredi: TDBEdit
        DataField = 'CODIGO_BANCO_FORNECEDOR'
        Left = 420
        Top = 3752
      end
      object SpB_BancoFornSicredi: TSpeedButton
        Left = 760
        Top = 3780
        Width = 23
        Height = 22
        Hint = 'Pesquisa Banco'
        ShowHint = True
      end
      object LblBancoFornSicredi: TLabel
        Caption = ''
        Left = 560
        Top = 3808
      end
      object ComLedSicredi: TComLed
        Left = 420
        Top = 3864
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object Lbl_CodBarSicredi: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 3892
      end
      object ComLedCtoSicredi: TComLed
        Left = 420
        Top = 3920
        ComPort = ComPortLeitor
        LedSignal = lsConn
        Kind = lkGreenLight
      end
      object LblCodBarCtoSicredi: TLabel
        Caption = 'Leitor CodBar'
        Left = 560
        Top = 3948
      end
      object EdtSicrediTributoCodPagamento: TDBEdit
        DataField = 'CODIGO_PARAMETRO_PAG_INSS'
        Left = 420
        Top = 3976
      end
      object SpbSicrediTributoCodPagamento: TSpeedButton
        Left = 760
        Top = 4004
        Width = 23
        Height = 22
        Hint = 'Pesquisa Código de Pagamento'
        ShowHint = True
      end
      object TxtSicrediTributoCodPagamento: TDBText
        DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
        Left = 560
        Top = 4032
      end
      object EdtSicrediFavorecido: TDBEdit
        DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        Left = 420
        Top = 4060
        CharCase = ecUpperCase
      end
      object CkBPgtoFGTSSicredi: TDBCheckBox
        Caption = 'Pagamento de FGTS'
        DataField = 'PAGAMENTO_FGTS'
        ValueChecked = '1'
        ValueUnchecked = '0'
        Left = 420
        Top = 4088
      end
      object pnlExtrasTabSicredi: TPanel
        Align = alBottom
        Height = 120
        BevelOuter = bvNone
          object Pnl_FavorecidoCPF_CNPJSicredi: TPanel
            Left = 8
            Top = 4
            Width = 400
            Height = 25
            BevelOuter = bvNone
          end
      end
      object PgCSicredi: TPageControl
        Align = alClient
        object TbSCreditoCCSicredi: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object RGCompensacaoSicredi: TDBRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Câmara de Compensação '
            Columns = 2
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED')
            Values.Strings = (
              '700'
              '018')
          end
          object LkC_TipoSevicoPagamento: TDBLookupComboBox
            Left = 470
            Top = 60
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
          object LkC_ComplementoTipoServico: TDBLookupComboBox
            Left = 470
            Top = 88
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
          end
          object DBLookupComboBox13: TDBLookupComboBox
            Left = 470
            Top = 116
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
          end
        end
        object TbSDupBancariaSicredi: TTabSheet
          Caption = 'Liquidação de Títulos Sicredi'
          object RdGTipoLayoutSicredi: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Lbl_CodigoBarraSicredi: TLabel
            Left = 8
            Top = 48
            Caption = 'Código de Barra'
          end
          object Edt_CodBarraSicredi: TEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 47
          end
          object SpB_CodigoBarraSicredi: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object DBEd_TipoCodBarSicredi: TDBEdit
            Left = 370
            Top = 64
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
          end
          object SpB_TipoCodigoBarraSicredi: TSpeedButton
            Left = 432
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSicredi: TLabel
            Left = 460
            Top = 68
            Caption = ''
          end
          object DBCtrlGridSicredi: TDBCtrlGrid
            Left = 8
            Top = 92
            Width = 450
            Height = 120
            DataSource = DS_Grid
            RowCount = 5
            PanelHeight = 24
            object DBText210: TDBText
              Left = 4
              Top = 4
              Width = 200
              Height = 16
              DataSource = DS_Grid
              DataField = 'DESCRICAO_CAMPO'
            end
            object DBEdit210: TDBEdit
              Left = 210
              Top = 2
              Width = 220
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object DBLookupComboBox14: TDBLookupComboBox
            Left = 470
            Top = 220
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
        object TbSContasTributosComCodigoBarrasSicredi: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosSicredi: TRadioGroup
            Left = 8
            Top = 4
            Width = 250
            Height = 40
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object EdtCodBarraSicrediCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 64
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
          end
          object Spb_CodBarraSicrediCtaTriComCodigoBarra: TSpeedButton
            Left = 340
            Top = 63
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object EdtLinDig1SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
          end
          object EdtLinDig2SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
          end
          object EdtLinDig3SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
          end
          object EdtLinDig4SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 100
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
          end
          object Spb_SicrediCodBrrasLimpaLinhaDigitavel: TSpeedButton
            Left = 410
            Top = 99
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object EdtDataVencimentoSicrediCtaTriComCodigoBarra: TDBDateEdit
            Left = 8
            Top = 136
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
          end
          object edtValorSicrediCtaTriComCodigoBarra: TDBEdit
            Left = 120
            Top = 136
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
          end
        end
        object TbSTributoSicredi: TTabSheet
          Caption = 'Tributo '
          object DBLookupComboBox15: TDBLookupComboBox
            Left = 470
            Top = 4
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
          end
        end
      end
    end
  end
end
