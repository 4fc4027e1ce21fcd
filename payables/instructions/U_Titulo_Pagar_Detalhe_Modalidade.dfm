inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  Width = 1000
  Height = 671
  Caption = 'Modalidade de Pagamento'
  inherited Panel_ToolBar: TPanel
    Width = 1000
    inherited Panel_TopToolBar: TPanel
      Width = 1000
      inherited ToolBar1: TToolBar
        Width = 1000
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
      Width = 1000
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
    Width = 1000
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
      object pnlExtrasBradesco: TPanel
        Align = alTop
        Height = 90
        BevelOuter = bvNone
        object lblModalidadePagFor: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object DBComboBox1: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorPagFor: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object DBEdit1: TDBEdit
          DataField = 'VALOR'
          Left = 318
          Top = 21
          Width = 121
          Height = 21
        end
        object lblFavorecidoPagFor: TLabel
          Caption = 'Favorecido'
          Left = 449
          Top = 6
        end
        object DBEdit32: TDBEdit
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
          Left = 449
          Top = 21
          CharCase = ecUpperCase
          Width = 121
          Height = 21
        end
        object rgTipoPessoaPagFor: TDBRadioGroup
          Caption = 'Tipo Pessoa'
          DataField = 'TIPO_PESSOA_FAVORECIDO'
          Items.Strings = (
            'Física'
            'Jurídica')
          Values.Strings = (
            'F'
            'J')
          Columns = 2
          Left = 580
          Top = 6
          Width = 186
          Height = 41
        end
        object lblCnpjCpfPagFor: TLabel
          Caption = 'CNPJ/CPF'
          Left = 776
          Top = 6
        end
        object dbeCnpjCpfPagFor: TDBEdit
          DataField = 'CNPJ_CPF_FAVORECIDO'
          Width = 140
          Left = 776
          Top = 21
          Height = 21
        end
        object ComLed1: TComLed
          Left = 8
          Top = 70
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblCodBarBrd: TLabel
          Caption = 'Leitor CodBar desativado'
          Left = 28
          Top = 72
        end
      end
      object PageControl2: TPageControl
        Align = alClient
        object TabSheet_cc: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoPagForCC: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdit19: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpeedButton2: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoPagForCC: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornPagForCC: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornPagForCC: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornPagForCC: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornPagForCC: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornPagForCC: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornPagForCC: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornPagForCC: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornPagForCC: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object rgTipoContaPagForCC: TDBRadioGroup
            Caption = 'Tipo Conta'
            DataField = 'TIPO_CONTA'
            Items.Strings = (
              '1 - Conta Corrente'
              '2 - Poupança')
            Values.Strings = (
              '1'
              '2')
            Columns = 2
            Left = 8
            Top = 49
            Width = 300
            Height = 41
          end
          object Label45: TLabel
            Caption = 'Tipo de Documento'
            Left = 318
            Top = 49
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
            Left = 318
            Top = 64
            Width = 194
            Height = 117
          end
          object Label3: TLabel
            Caption = 'Hora Consulta Saldo'
            Left = 522
            Top = 49
          end
          object AdrockDBDateTimeEdit1: TDBTimeEdit
            DataField = 'HORA_CONSULTA_SALDO'
            Left = 522
            Top = 64
            Width = 80
            Height = 21
          end
        end
        object TabSheet_doc: TTabSheet
          Caption = 'DOC - Documento de Ordem de Crédito'
          object lblCodBancoPagForDoc: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdit26: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpeedButton3: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoPagForDoc: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornPagForDoc: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornPagForDoc: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornPagForDoc: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornPagForDoc: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornPagForDoc: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornPagForDoc: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornPagForDoc: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornPagForDoc: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object AdrockDBRadioGroup1: TDBRadioGroup
            Left = 8
            Top = 49
            Width = 363
            Height = 136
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
          object AdrockRadioGroup2: TDBRadioGroup
            DataField = 'CAMPO_LIVRE'
            Caption = 'Tipo DOC/TED'
            Items.Strings = (
              'C (Outra Titularidade)'
              'D (Mesma Titularidade)')
            Values.Strings = (
              'C'
              'D')
            Left = 381
            Top = 49
            Width = 187
            Height = 60
          end
          object AdrockRadioGroup3: TDBRadioGroup
            Width = 594
            Height = 174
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
            Top = 191
          end
          object AdrockRadioGroup4: TDBRadioGroup
            Width = 216
            Height = 60
            Caption = 'Finalidade'
            DataField = 'FINALIDADE_DOC'
            Items.Strings = (
              'Crédito em Conta Corrente'
              'DOC para Depósito Judicial')
            Values.Strings = (
              '1'
              '12')
            Left = 612
            Top = 191
          end
          object Label2: TLabel
            Caption = 'Hora Consulta Saldo'
            Left = 8
            Top = 371
          end
          object AdrockDBDateTimeEdit4: TDBTimeEdit
            DataField = 'HORA_CONSULTA_SALDO'
            Left = 8
            Top = 386
            Width = 80
            Height = 21
          end
        end
        object TabSheet_terceiro: TTabSheet
          Caption = 'Título de Terceiro'
          object lblCodBancoPagForTerceiro: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object edBanco: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object B_Banco_Pagfor: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lbbanco: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object rg_Linha_Barra: TRadioGroup
            Left = 370
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lb_Linha_Barra: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object ed_Codigo_Barra: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton1: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBar: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBar: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBar: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBar: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridBrd: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object lblInstrucaoChequeOp: TLabel
            Caption = 'Instrução'
            Left = 8
            Top = 6
          end
          object Edit1: TDBEdit
            Left = 8
            Top = 21
            DataField = 'INSTRUCAO'
            Width = 121
            Height = 21
          end
          object lblHoraChequeOp: TLabel
            Caption = 'Hora Consulta Saldo'
            Left = 139
            Top = 6
          end
          object dbtHoraChequeOp: TDBTimeEdit
            DataField = 'HORA_CONSULTA_SALDO'
            Width = 80
            Left = 139
            Top = 21
            Height = 21
          end
        end
        object TabDDA: TTabSheet
          Caption = 'Rastreamento de Títulos (DDA)'
          object lblCodBancoPagForDDA: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdit115: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpeedButton4: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoPagForDDA: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblRastreamentoDDA: TLabel
            Caption = 'Código Rastreamento'
            Left = 370
            Top = 6
          end
          object dbeRastreamentoDDA: TDBEdit
            DataField = 'CODIGO_RASTREAMENTO'
            Width = 200
            Left = 370
            Top = 21
            Height = 21
          end
          object cxDBRadioGroup10: TDBRadioGroup
            Left = 580
            Top = 6
            Width = 300
            Height = 41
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
            Top = 53
            Width = 194
            Height = 117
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
            Left = 212
            Top = 53
            Width = 706
            Height = 52
            BevelOuter = bvNone
            object lblDbeMoedaDDA: TLabel
              Caption = 'Moeda'
              Left = 8
              Top = 6
            end
            object dbeMoedaDDA: TDBEdit
              Left = 8
              Top = 21
              Width = 34
              DataField = 'MOEDA'
              MaxLength = 1
              Height = 21
            end
            object lblDbeCampoLivreDDA: TLabel
              Caption = 'Campo Livre'
              Left = 56
              Top = 6
            end
            object dbeCampoLivreDDA: TDBEdit
              Left = 56
              Top = 21
              Width = 190
              DataField = 'CAMPO_LIVRE'
              MaxLength = 25
              Height = 21
            end
            object lblDbeDigitoCodigoBarraDDA: TLabel
              Caption = 'Dígito Código Barra'
              Left = 256
              Top = 6
            end
            object dbeDigitoCodigoBarraDDA: TDBEdit
              Left = 256
              Top = 21
              Width = 34
              DataField = 'DIGITO_CODIGO_BARRA'
              MaxLength = 1
              Height = 21
            end
            object lblDbeReconhecimentoDividaDDA: TLabel
              Caption = 'Reconhecimento Dívida'
              Left = 393
              Top = 6
            end
            object dbeReconhecimentoDividaDDA: TDBEdit
              Left = 393
              Top = 21
              Width = 34
              DataField = 'RECONHECIMENTO_DIVIDA'
              MaxLength = 2
              Height = 21
            end
            object lblDbeMotivoAlegacaoDDA: TLabel
              Caption = 'Código Motivo Alegação'
              Left = 547
              Top = 6
            end
            object dbeMotivoAlegacaoDDA: TDBEdit
              Left = 547
              Top = 21
              Width = 34
              DataField = 'CODIGO_MOTIVO_ALEGACAO'
              MaxLength = 4
              Height = 21
            end
          end
        end
      end
    end
    object TabHSBC: TTabSheet
      Caption = 'HSBC'
      object pnlExtrasHSBC: TPanel
        Align = alTop
        Height = 90
        BevelOuter = bvNone
        object lblModalidadeHSBC: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object DBComboBox2: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorHSBC: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object DBEdit3: TDBEdit
          DataField = 'VALOR'
          Left = 318
          Top = 21
          Width = 121
          Height = 21
        end
        object lblFavorecidoHSBC: TLabel
          Caption = 'Favorecido'
          Left = 449
          Top = 6
        end
        object DBEdit4: TDBEdit
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
          Left = 449
          Top = 21
          CharCase = ecUpperCase
          Width = 121
          Height = 21
        end
        object rgTipoPessoaHSBC: TDBRadioGroup
          Caption = 'Tipo Pessoa'
          DataField = 'TIPO_PESSOA_FAVORECIDO'
          Items.Strings = (
            'Física'
            'Jurídica')
          Values.Strings = (
            'F'
            'J')
          Columns = 2
          Left = 580
          Top = 6
          Width = 186
          Height = 41
        end
        object lblCnpjCpfHSBC: TLabel
          Caption = 'CNPJ/CPF'
          Left = 776
          Top = 6
        end
        object DBEdit5: TDBEdit
          Left = 776
          Top = 21
          Width = 140
          DataField = 'CNPJ_CPF_FAVORECIDO'
          Height = 21
        end
        object ComLed2: TComLed
          Left = 8
          Top = 70
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblCodBarHSBC: TLabel
          Caption = 'Leitor CodBar'
          Left = 28
          Top = 72
        end
      end
      object PageControl3: TPageControl
        Align = alClient
        object TabSheet1: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoHSBC: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdit6: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpeedButton8: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoHSBC: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornHSBC: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object DBEdit7: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Left = 370
            Top = 21
            Width = 121
            Height = 21
          end
          object lblDigAgFornHSBC: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object DBEdit9: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Left = 519
            Top = 21
            Width = 121
            Height = 21
          end
          object lblContaFornHSBC: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 650
            Top = 6
          end
          object DBEdit8: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Left = 650
            Top = 21
            Width = 121
            Height = 21
          end
          object lblDigContaFornHSBC: TLabel
            Caption = 'Dígito'
            Left = 826
            Top = 6
          end
          object DBEdit10: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Left = 826
            Top = 21
            Width = 121
            Height = 21
          end
          object AdrockDBRadioGroup6: TDBRadioGroup
            Left = 8
            Top = 49
            Width = 300
            Height = 41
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
          object rgCamaraCompensacaoHSBC: TDBRadioGroup
            Caption = 'Câmara de Compensação'
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED')
            Values.Strings = (
              '700'
              '018')
            Columns = 2
            Left = 318
            Top = 49
            Width = 170
            Height = 41
          end
          object Label17: TLabel
            Caption = 'Código Pagamento INSS'
            Left = 498
            Top = 49
          end
          object DBEdit11: TDBEdit
            DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            Left = 498
            Top = 64
            Width = 121
            Height = 21
          end
          object SpeedButton9: TSpeedButton
            Left = 623
            Top = 64
            Width = 23
            Height = 22
          end
          object DBText4: TDBText
            DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            Left = 650
            Top = 68
            Width = 200
            Height = 17
          end
          object AdrockDBRadioGroup12: TDBRadioGroup
            Width = 840
            Height = 212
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
            Top = 96
          end
        end
        object TabSheet2: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança no HSBC'
          object lblCodBancoHSBCTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdit13: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpeedButton10: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object Label21: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object rgTipoLayoutHSBC: TRadioGroup
            Left = 370
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Label20: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarHSBC: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton12: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarHSBC: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarHSBC: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarHSBC: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarHSBC: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridHSBC: TDBCtrlGrid
            Left = 8
            Top = 96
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
      object pnlExtrasBrasil: TPanel
        Align = alTop
        Height = 46
        BevelOuter = bvNone
        object lblModalidadeBB: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object dbFormaLancamento: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorBB: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorBB: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed3: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblCodBarBrasil: TLabel
          Caption = 'Leitor CodBar'
          Left = 458
          Top = 25
        end
      end
      object pgFormaLancBB: TPageControl
        Align = alClient
        object TabCreditoCCBB: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoBB: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbeCodBancoForn: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoBB1: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoBB: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornBB: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornBB: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Left = 370
            Top = 21
            Width = 80
            Height = 21
          end
          object lblDigAgFornBB: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornBB: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Left = 519
            Top = 21
            Width = 30
            Height = 21
          end
          object lblContaFornBB: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornBB: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Left = 574
            Top = 21
            Width = 110
            Height = 21
          end
          object lblDigContaFornBB: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornBB: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Left = 750
            Top = 21
            Width = 30
            Height = 21
          end
          object rgCamaraCompensacaoBB: TDBRadioGroup
            Caption = 'Câmara de Compensação'
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED')
            Values.Strings = (
              '700'
              '018')
            Columns = 2
            Left = 8
            Top = 49
            Width = 170
            Height = 41
          end
          object pnlTipoServPagBB: TPanel
            Left = 188
            Top = 49
            Width = 654
            Height = 133
            BevelOuter = bvNone
            object rgTipoServicoBB: TDBRadioGroup
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Pagamento Fornecedor'
                'Pagamento Salários'
                'Pagamento Sinistros Segurados'
                'Pagamento Despesas Viajante em Trânsito'
                'Pagamento Autorizado'
                'Pagamento Credenciados'
                'Pagto Representantes/Vendedores Autorizados'
                'Pagamento Benefícios'
                'Pagamento Diversos'
                'Pagamento de Contas, Tributos e Impostos')
              Values.Strings = (
                '20'
                '30'
                '50'
                '60'
                '70'
                '75'
                '80'
                '90'
                '98'
                '22')
              Left = 8
              Top = 6
              Columns = 2
              Caption = 'Tipo do Serviço'
              Width = 634
              Height = 117
            end
          end
          object pnlFavorecidoBB: TPanel
            Left = 8
            Top = 188
            Width = 686
            Height = 73
            BevelOuter = bvNone
            object lblFavorecidoBB: TLabel
              Caption = 'Favorecido'
              Left = 8
              Top = 6
            end
            object dbeFavorecidoBB: TDBEdit
              DataField = 'RAZAO_SOCIAL_FAVORECIDO'
              Width = 300
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object pnlDadosFavorecidoBB: TPanel
              Left = 318
              Top = 6
              Width = 356
              Height = 57
              BevelOuter = bvNone
              object rgTipoPessoaBB: TDBRadioGroup
                Caption = 'Tipo Pessoa'
                DataField = 'TIPO_PESSOA_FAVORECIDO'
                Items.Strings = (
                  'Física'
                  'Jurídica')
                Values.Strings = (
                  'F'
                  'J')
                Columns = 2
                Left = 8
                Top = 6
                Width = 186
                Height = 41
              end
              object lblCnpjCpfFavorecidoBB: TLabel
                Caption = 'CNPJ/CPF'
                Left = 204
                Top = 6
              end
              object dbeCnpjCpfFavorecidoBB: TDBEdit
                DataField = 'CNPJ_CPF_FAVORECIDO'
                Width = 140
                Left = 204
                Top = 21
                Height = 21
              end
            end
          end
        end
        object TabDupBancariaBB: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoBBTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbtCodBancoFornBB: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoBB: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lblBancoForn: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object cadBanco: TSpeedButton
            Left = 364
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Cadastrar Bancos'
            ShowHint = True
          end
          object rgTipoLayoutBB: TRadioGroup
            Left = 397
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarBB: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarBB: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object btnApagaCodBarBB: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarBB: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarBB: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarBB: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarBB: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridBB: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object ckPagFGTSBB: TDBCheckBox
            ValueChecked = '1'
            ValueUnchecked = '0'
            DataField = 'PAGAMENTO_FGTS'
            Left = 468
            Top = 96
            Caption = 'Pagamento de FGTS'
            Width = 147
            Height = 17
          end
          object rgTipoServicoDupBB: TDBRadioGroup
            Left = 8
            Top = 222
            DataField = 'FINALIDADE_DOC'
            Caption = 'Tipo do Serviço'
            Items.Strings = (
              'Consulta de Tributos a pagar'
              'Pagamento de Contas, Tributos e Impostos'
              'Pagamento Benefícios'
              'Pagamentos Diversos')
            Values.Strings = (
              '14'
              '22'
              '90'
              '98')
            Columns = 2
            Width = 590
            Height = 60
          end
        end
        object TabTributoBB: TTabSheet
          Caption = 'Tributo'
          object rgTipoContribuinteBB: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaBB: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaBB: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteBB: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteBB: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteBB: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteBB: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblReferenciaTributoBB: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 72
          end
          object dbeReferenciaTributoBB: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Width = 140
            Left = 278
            Top = 87
            Height = 21
          end
          object pnlDataExercicioBB: TPanel
            Left = 436
            Top = 72
            Width = 222
            Height = 52
            BevelOuter = bvNone
            object lblExercicioBB: TLabel
              Caption = 'Exercício'
              Left = 8
              Top = 6
            end
            object dbeExercicioBB: TDBEdit
              DataField = 'EXERCICIO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlParcelaTributoBB: TPanel
            Left = 668
            Top = 72
            Width = 220
            Height = 52
            BevelOuter = bvNone
            object lblParcelaBB: TLabel
              Caption = 'Número da Parcela / Notificação'
              Left = 8
              Top = 6
            end
            object dbeParcelaBB: TDBEdit
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlReceitaTributoBB: TPanel
            Left = 8
            Top = 130
            Width = 214
            Height = 52
            BevelOuter = bvNone
            object lblReceitaBrutaBB: TLabel
              Caption = 'Valor Receita Bruta Acumulada'
              Left = 8
              Top = 6
            end
            object dbeReceitaBrutaBB: TDBEdit
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlValorOutrasEntidadesBB: TPanel
            Left = 232
            Top = 130
            Width = 167
            Height = 52
            BevelOuter = bvNone
            object lblOutrasEntidadesBB: TLabel
              Caption = 'Valor Outras Entidades'
              Left = 8
              Top = 6
            end
            object dbeOutrasEntidadesBB: TDBEdit
              DataField = 'VALOR_OUTRAS_ENTIDADES'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlIeTributoBB: TPanel
            Left = 409
            Top = 130
            Width = 340
            Height = 52
            BevelOuter = bvNone
            object lblIeTributoBB: TLabel
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
              Left = 8
              Top = 6
            end
            object dbeIeTributoBB: TDBEdit
              DataField = 'INSCRICAO_ESTADUAL'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlDividaAtivaTributoBB: TPanel
            Left = 8
            Top = 188
            Width = 231
            Height = 52
            BevelOuter = bvNone
            object lblDividaAtivaBB: TLabel
              Caption = 'Código Dívida Ativa / N° Etiqueta'
              Left = 8
              Top = 6
            end
            object dbeDividaAtivaBB: TDBEdit
              DataField = 'CODIGO_DIVIDA_ATIVA'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlTipoServicoTributoBB: TPanel
            Left = 249
            Top = 188
            Width = 610
            Height = 76
            BevelOuter = bvNone
            object rgTipoServicoTributoBB: TDBRadioGroup
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Consulta de Tributos a pagar'
                'Pagamento de Contas, Tributos e Impostos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '14'
                '22'
                '90'
                '98')
              Columns = 2
              Left = 8
              Top = 6
              Width = 590
              Height = 60
            end
          end
          object pnlFGTSBB: TPanel
            Left = 8
            Top = 270
            Width = 346
            Height = 52
            BevelOuter = bvNone
            object lblIdFgtsBB: TLabel
              Caption = 'Identificação do FGTS'
              Left = 8
              Top = 6
            end
            object dbeIdFgtsBB: TDBEdit
              DataField = 'ID_FGTS'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
            object lblLacreBB: TLabel
              Caption = 'Lacre Conectividade Social'
              Left = 161
              Top = 6
            end
            object dbeLacreBB: TDBEdit
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
              Width = 100
              Left = 161
              Top = 21
              Height = 21
            end
            object dbeDigLacreBB: TDBEdit
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
              Width = 30
              Left = 265
              Top = 21
              Height = 21
            end
          end
        end
      end
    end
    object TabReal: TTabSheet
      Caption = 'Banco Real'
      object pnlExtrasReal: TPanel
        Align = alTop
        Height = 46
        BevelOuter = bvNone
        object lblModalidadeReal: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object dbFormaLancamentoReal: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorReal: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorReal: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed4: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblCodBarraReal: TLabel
          Caption = 'Leitor CodBar'
          Left = 458
          Top = 25
        end
      end
      object pgFormaLancReal: TPageControl
        Align = alClient
        object TabCreditoCCReal: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoReal: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbeCodBancoFornReal: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoReal1: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
          end
          object dbtBancoCreditoReal: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornReal: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornReal: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornReal: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornReal: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornReal: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornReal: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Left = 574
            Top = 21
            Width = 121
            Height = 21
          end
          object lblDigContaFornReal: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornReal: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Left = 750
            Top = 21
            Width = 121
            Height = 21
          end
          object rgCamaraCompensacaoReal: TDBRadioGroup
            Caption = 'Câmara de Compensação'
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED')
            Values.Strings = (
              '700'
              '018')
            Columns = 2
            Left = 8
            Top = 49
            Width = 170
            Height = 41
          end
          object rgTipoServicoReal: TDBRadioGroup
            Caption = 'Tipo do Serviço'
            DataField = 'FINALIDADE_DOC'
            Items.Strings = (
              'Bloqueto Eletrônico'
              'Pagamento Dividendos'
              'Consulta de Tributos a pagar'
              'Pagamento Fornecedor'
              'Pagamento de Contas, Tributos e Impostos'
              'Alegação do Sacado'
              'Pagamento Salários'
              'Pagamento Sinistros Segurados'
              'Pagamento Despesas Viajante em Trânsito'
              'Pagamento Autorizado'
              'Pagamento Credenciados'
              'Pagamento Representantes/Vendedores Autorizados'
              'Pagamento Benefícios'
              'Pagamentos Diversos')
            Values.Strings = (
              '03'
              '10'
              '14'
              '20'
              '22'
              '29'
              '30'
              '50'
              '60'
              '70'
              '75'
              '80'
              '90'
              '98')
            Columns = 2
            Left = 188
            Top = 49
            Width = 692
            Height = 155
          end
          object pnlFavorecidoReal: TPanel
            Left = 8
            Top = 210
            Width = 686
            Height = 73
            BevelOuter = bvNone
            object lblFavorecidoReal: TLabel
              Caption = 'Favorecido'
              Left = 8
              Top = 6
            end
            object dbeFavorecidoReal: TDBEdit
              DataField = 'RAZAO_SOCIAL_FAVORECIDO'
              Width = 300
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object pnlDadosFavorecidoReal: TPanel
              Left = 318
              Top = 6
              Width = 356
              Height = 57
              BevelOuter = bvNone
              object rgTipoPessoaReal: TDBRadioGroup
                Caption = 'Tipo Pessoa'
                DataField = 'TIPO_PESSOA_FAVORECIDO'
                Items.Strings = (
                  'Física'
                  'Jurídica')
                Values.Strings = (
                  'F'
                  'J')
                Columns = 2
                Left = 8
                Top = 6
                Width = 186
                Height = 41
              end
              object lblCnpjCpfFavorecidoReal: TLabel
                Caption = 'CNPJ/CPF'
                Left = 204
                Top = 6
              end
              object dbeCnpjCpfFavorecidoReal: TDBEdit
                DataField = 'CNPJ_CPF_FAVORECIDO'
                Width = 140
                Left = 204
                Top = 21
                Height = 21
              end
            end
          end
        end
        object TabDupBancariaReal: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoRealTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbtCodBancoFornReal: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoReal: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lblBancoFornReal: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object SpeedButton15: TSpeedButton
            Left = 364
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Cadastrar Bancos'
            ShowHint = True
          end
          object rgTipoLayoutReal: TRadioGroup
            Left = 397
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarReal: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarReal: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton16: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarReal: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarReal: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarReal: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarReal: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridReal: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object ckPagFGTSReal: TDBCheckBox
            ValueChecked = '1'
            ValueUnchecked = '0'
            DataField = 'PAGAMENTO_FGTS'
            Left = 468
            Top = 96
            Caption = 'Pagamento de FGTS'
            Width = 147
            Height = 17
          end
          object rgTipoServicoDupReal: TDBRadioGroup
            Left = 8
            Top = 222
            DataField = 'FINALIDADE_DOC'
            Caption = 'Tipo do Serviço'
            Items.Strings = (
              'Consulta de Tributos a pagar'
              'Pagamento de Contas, Tributos e Impostos'
              'Pagamento Benefícios'
              'Pagamentos Diversos')
            Values.Strings = (
              '14'
              '22'
              '90'
              '98')
            Columns = 2
            Width = 590
            Height = 60
          end
        end
        object TabTributoReal: TTabSheet
          Caption = 'Tributo '
          object rgTipoContribuinteReal: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaReal: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaReal: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteReal: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteReal: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteReal: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteReal: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblReferenciaTributo: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 72
          end
          object dbeReferenciaTributo: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Left = 278
            Top = 87
            Width = 121
            Height = 21
          end
          object pnlDataExercicio: TPanel
            Left = 436
            Top = 72
            Width = 222
            Height = 52
            BevelOuter = bvNone
            object lblExercicio: TLabel
              Caption = 'Exercício'
              Left = 8
              Top = 6
            end
            object dbeExercicioReal: TDBEdit
              DataField = 'EXERCICIO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlParcelaTributoReal: TPanel
            Left = 668
            Top = 72
            Width = 220
            Height = 52
            BevelOuter = bvNone
            object lblParcelaReal: TLabel
              Caption = 'Número da Parcela / Notificação'
              Left = 8
              Top = 6
            end
            object dbeParcelaReal: TDBEdit
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlReceitaTributoReal: TPanel
            Left = 8
            Top = 130
            Width = 214
            Height = 52
            BevelOuter = bvNone
            object lblReceitaBrutaReal: TLabel
              Caption = 'Valor Receita Bruta Acumulada'
              Left = 8
              Top = 6
            end
            object dbeReceitaBrutaReal: TDBEdit
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlValorOutrasEntidadesReal: TPanel
            Left = 232
            Top = 130
            Width = 167
            Height = 52
            BevelOuter = bvNone
            object lblOutrasEntidadesReal: TLabel
              Caption = 'Valor Outras Entidades'
              Left = 8
              Top = 6
            end
            object dbeOutrasEntidadesReal: TDBEdit
              DataField = 'VALOR_OUTRAS_ENTIDADES'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlIeTributoReal: TPanel
            Left = 409
            Top = 130
            Width = 340
            Height = 52
            BevelOuter = bvNone
            object lblIeTributoReal: TLabel
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
              Left = 8
              Top = 6
            end
            object dbeIeTributoReal: TDBEdit
              DataField = 'INSCRICAO_ESTADUAL'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlDividaAtivaTributoReal: TPanel
            Left = 8
            Top = 188
            Width = 231
            Height = 52
            BevelOuter = bvNone
            object lblDividaAtivaReal: TLabel
              Caption = 'Código Dívida Ativa / N° Etiqueta'
              Left = 8
              Top = 6
            end
            object dbeDividaAtivaReal: TDBEdit
              DataField = 'CODIGO_DIVIDA_ATIVA'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlTipoServicoTributoReal: TPanel
            Left = 249
            Top = 188
            Width = 610
            Height = 76
            BevelOuter = bvNone
            object rgTipoServicoTributoReal: TDBRadioGroup
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Consulta de Tributos a pagar'
                'Pagamento de Contas, Tributos e Impostos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '14'
                '22'
                '90'
                '98')
              Columns = 2
              Left = 8
              Top = 6
              Width = 590
              Height = 60
            end
          end
          object pnlFGTSReal: TPanel
            Left = 8
            Top = 270
            Width = 346
            Height = 52
            BevelOuter = bvNone
            object lblIdFgtsReal: TLabel
              Caption = 'Identificação do FGTS'
              Left = 8
              Top = 6
            end
            object dbeIdFgtsReal: TDBEdit
              DataField = 'ID_FGTS'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
            object lblLacreReal: TLabel
              Caption = 'Lacre Conectividade Social'
              Left = 161
              Top = 6
            end
            object dbeLacreReal: TDBEdit
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
              Width = 100
              Left = 161
              Top = 21
              Height = 21
            end
            object dbeDigLacreReal: TDBEdit
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
              Width = 30
              Left = 265
              Top = 21
              Height = 21
            end
          end
        end
        object TabIpvaReal: TTabSheet
          Caption = 'Ipva'
          object rgTipoContribuinteIpvaReal: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaIpvaReal: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaIpvaReal: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteIpvaReal: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteIpvaReal: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteIpvaReal: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteIpvaReal: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblExercicioIpvaReal: TLabel
            Caption = 'Exercício/Ano Base (AAAA)'
            Left = 278
            Top = 72
          end
          object dbeExercicioIpvaReal: TDBEdit
            DataField = 'EXERCICIO'
            Width = 60
            MaxLength = 4
            Left = 278
            Top = 87
            Height = 21
          end
          object lblRenavamReal: TLabel
            Caption = 'Renavam'
            Left = 453
            Top = 72
          end
          object dbeRenavamReal: TDBEdit
            DataField = 'RENAVAM'
            Width = 110
            Left = 453
            Top = 87
            Height = 21
          end
          object lblUfReal: TLabel
            Caption = 'Unidade Federativa'
            Left = 573
            Top = 72
          end
          object dbeUfReal: TDBEdit
            DataField = 'UNIDADE_FEDERATIVA'
            Width = 40
            CharCase = ecUpperCase
            MaxLength = 2
            Left = 573
            Top = 87
            Height = 21
          end
          object lblMunicipioReal: TLabel
            Caption = 'Código Município'
            Left = 705
            Top = 72
          end
          object dbeMunicipioReal: TDBEdit
            DataField = 'CODIGO_MUNICIPIO'
            Width = 80
            Left = 705
            Top = 87
            Height = 21
          end
          object lblPlacaReal: TLabel
            Caption = 'Placa'
            Left = 824
            Top = 72
          end
          object dbePlacaReal: TDBEdit
            DataField = 'PLACA'
            Width = 80
            CharCase = ecUpperCase
            Left = 824
            Top = 87
            Height = 21
          end
          object pnlParcelaIpvaReal: TPanel
            Left = 8
            Top = 114
            Width = 636
            Height = 95
            BevelOuter = bvNone
            object rgParcelaIpvaReal: TDBRadioGroup
              Caption = 'Parcela'
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Items.Strings = (
                'Parcela Única com Desconto'
                'Parcela Única sem Desconto'
                'Parcela Nº 1'
                'Parcela Nº 2'
                'Parcela Nº 3'
                'Parcela Nº 4'
                'Parcela Nº 5'
                'Parcela Nº 6')
              Values.Strings = (
                '1'
                '2'
                '3'
                '4'
                '5'
                '6'
                '7'
                '8')
              Columns = 3
              Left = 8
              Top = 6
              Width = 616
              Height = 79
            end
          end
        end
      end
    end
    object TabUnibanco: TTabSheet
      Caption = 'Unibanco'
      object pnlExtrasUnibanco: TPanel
        Align = alTop
        Height = 46
        BevelOuter = bvNone
        object lblModalidadeUnb: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object dbFormaLancamentoUnb: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorUnb: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorUnb: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed5: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblCodBarraUnb: TLabel
          Caption = 'Leitor CodBar'
          Left = 458
          Top = 25
        end
      end
      object pgFormaLancUnb: TPageControl
        Align = alClient
        object TabCreditoCCUnb: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoUnb: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbeCodBancoFornUnb: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoUnb1: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoUnb: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornUnb: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornUnb: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornUnb: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornUnb: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornUnb: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornUnb: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornUnb: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornUnb: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object rgCamaraCompensacaoUnb: TDBRadioGroup
            Caption = 'Câmara de Compensação'
            DataField = 'CODIGO_COMPENSACAO'
            Items.Strings = (
              'DOC'
              'TED'
              'TED Especial')
            Values.Strings = (
              '5'
              '7'
              '8')
            Columns = 3
            Left = 8
            Top = 49
            Width = 355
            Height = 41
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
            Left = 373
            Top = 49
            Caption = 'Tipo do Serviço'
            Columns = 2
            Width = 404
            Height = 79
          end
          object pnlFavorecidoUnb: TPanel
            Left = 8
            Top = 134
            Width = 686
            Height = 73
            BevelOuter = bvNone
            object lblFavorecidoUnb: TLabel
              Caption = 'Favorecido'
              Left = 8
              Top = 6
            end
            object dbeFavorecidoUnb: TDBEdit
              DataField = 'RAZAO_SOCIAL_FAVORECIDO'
              Width = 300
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object pnlDadosFavorecidoUnb: TPanel
              Left = 318
              Top = 6
              Width = 356
              Height = 57
              BevelOuter = bvNone
              object rgTipoPessoaUnb: TDBRadioGroup
                Caption = 'Tipo Pessoa'
                DataField = 'TIPO_PESSOA_FAVORECIDO'
                Items.Strings = (
                  'Física'
                  'Jurídica')
                Values.Strings = (
                  'F'
                  'J')
                Columns = 2
                Left = 8
                Top = 6
                Width = 186
                Height = 41
              end
              object lblCnpjCpfFavorecidoUnb: TLabel
                Caption = 'CNPJ/CPF'
                Left = 204
                Top = 6
              end
              object dbeCnpjCpfFavorecidoUnb: TDBEdit
                DataField = 'CNPJ_CPF_FAVORECIDO'
                Width = 140
                Left = 204
                Top = 21
                Height = 21
              end
            end
          end
        end
        object TabDupBancariaUnb: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoUnbTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbtCodBancoFornUnb: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoUnb: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lblBancoFornUnb: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object SpeedButton17: TSpeedButton
            Left = 364
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Cadastrar Bancos'
            ShowHint = True
          end
          object rgTipoLayoutUnb: TRadioGroup
            Left = 397
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarUnb: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarUnb: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton18: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarUnb: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarUnb: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarUnb: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarUnb: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridUnb: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object rgTipoContribuinteUnb: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '2'
              '1'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaUnb: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaUnb: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Left = 606
            Top = 21
            Width = 121
            Height = 21
          end
          object psqCodPagGPSUnb: TSpeedButton
            Left = 731
            Top = 21
            Width = 23
            Height = 22
          end
          object lblIdContribuinteUnb: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteUnb: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteUnb: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteUnb: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblReferenciaTributoUnb: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 72
          end
          object dbeReferenciaTributoUnb: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Left = 278
            Top = 87
            Width = 121
            Height = 21
          end
          object pnlDataExercicioUnb: TPanel
            Left = 436
            Top = 72
            Width = 222
            Height = 52
            BevelOuter = bvNone
            object lblExercicioUnb: TLabel
              Caption = 'Exercício'
              Left = 8
              Top = 6
            end
            object dbeExercicioUnb: TDBEdit
              DataField = 'EXERCICIO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlParcelaTributoUnb: TPanel
            Left = 668
            Top = 72
            Width = 220
            Height = 52
            BevelOuter = bvNone
            object lblParcelaUnb: TLabel
              Caption = 'Número da Parcela / Notificação'
              Left = 8
              Top = 6
            end
            object dbeParcelaUnb: TDBEdit
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlReceitaTributoUnb: TPanel
            Left = 8
            Top = 130
            Width = 214
            Height = 52
            BevelOuter = bvNone
            object lblReceitaBrutaUnb: TLabel
              Caption = 'Valor Receita Bruta Acumulada'
              Left = 8
              Top = 6
            end
            object dbeReceitaBrutaUnb: TDBEdit
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlValorOutrasEntidadesUnb: TPanel
            Left = 232
            Top = 130
            Width = 167
            Height = 52
            BevelOuter = bvNone
            object lblOutrasEntidadesUnb: TLabel
              Caption = 'Valor Outras Entidades'
              Left = 8
              Top = 6
            end
            object dbeOutrasEntidadesUnb: TDBEdit
              DataField = 'VALOR_OUTRAS_ENTIDADES'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlIeTributoUnb: TPanel
            Left = 409
            Top = 130
            Width = 340
            Height = 52
            BevelOuter = bvNone
            object lblIeTributoUnb: TLabel
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
              Left = 8
              Top = 6
            end
            object dbeIeTributoUnb: TDBEdit
              DataField = 'INSCRICAO_ESTADUAL'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlDividaAtivaTributoUnb: TPanel
            Left = 8
            Top = 188
            Width = 231
            Height = 52
            BevelOuter = bvNone
            object lblDividaAtivaUnb: TLabel
              Caption = 'Código Dívida Ativa / N° Etiqueta'
              Left = 8
              Top = 6
            end
            object dbeDividaAtivaUnb: TDBEdit
              DataField = 'CODIGO_DIVIDA_ATIVA'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlTipoDocumentoTribUnb: TPanel
            Left = 249
            Top = 188
            Width = 168
            Height = 53
            BevelOuter = bvNone
            object lblTipoDocUnb: TLabel
              Caption = 'Tipo Documento'
              Left = 8
              Top = 6
            end
            object dbeTipoDocUnb: TDBEdit
              DataField = 'TIPO_DOCUMENTO'
              Left = 8
              Top = 21
              Width = 121
              Height = 21
            end
            object psqTipoDocUnb: TSpeedButton
              Left = 133
              Top = 21
              Width = 23
              Height = 22
              Hint = 'Pesquisa Tipo Documento'
              ShowHint = True
            end
          end
          object pnlTipoServicoTributoUnb: TPanel
            Left = 8
            Top = 247
            Width = 610
            Height = 76
            BevelOuter = bvNone
            object rgTipoServicoTributoUnb: TDBRadioGroup
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Consulta de Tributos a pagar'
                'Pagamento de Contas, Tributos e Impostos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '14'
                '22'
                '90'
                '98')
              Columns = 2
              Left = 8
              Top = 6
              Width = 590
              Height = 60
            end
          end
          object pnlFGTSUnb: TPanel
            Left = 8
            Top = 329
            Width = 346
            Height = 52
            BevelOuter = bvNone
            object lblIdFgtsUnb: TLabel
              Caption = 'Identificação do FGTS'
              Left = 8
              Top = 6
            end
            object dbeIdFgtsUnb: TDBEdit
              DataField = 'ID_FGTS'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
            object lblLacreUnb: TLabel
              Caption = 'Lacre Conectividade Social'
              Left = 161
              Top = 6
            end
            object dbeLacreUnb: TDBEdit
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
              Width = 100
              Left = 161
              Top = 21
              Height = 21
            end
            object dbeDigLacreUnb: TDBEdit
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
              Width = 30
              Left = 265
              Top = 21
              Height = 21
            end
          end
        end
      end
    end
    object TabCitibank: TTabSheet
      Caption = 'CitiBank'
      object pnlExtrasCitibank: TPanel
        Align = alTop
        Height = 46
        BevelOuter = bvNone
        object lblModalidadeCtb: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object dbFormaLancamentoCtb: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorCtb: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorCtb: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed6: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblCodBarraCtb: TLabel
          Caption = 'Leitor CodBar'
          Left = 458
          Top = 25
        end
      end
      object pgFormaLancCtb: TPageControl
        Align = alClient
        object TabCreditoCCCtb: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoCtb: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbeCodBancoFornCtb: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoCtb1: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoCtb: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornCtb: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornCtb: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornCtb: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornCtb: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornCtb: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornCtb: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornCtb: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornCtb: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object pnlFilialCCCtb: TPanel
            Left = 8
            Top = 49
            Width = 372
            Height = 53
            BevelOuter = bvNone
            object lblCodigoFilialCtb: TLabel
              Caption = 'Código Filial'
              Left = 8
              Top = 6
            end
            object dbeFilialCitiBank: TDBEdit
              DataField = 'CODIGO_FILIAL'
              Left = 8
              Top = 21
              Width = 121
              Height = 21
            end
            object psqFilialCitiBank: TSpeedButton
              Left = 133
              Top = 21
              Width = 23
              Height = 22
              Hint = 'Pesquisa Filial'
              ShowHint = True
            end
            object lblFilialCitiBank: TLabel
              Caption = ''
              Left = 160
              Top = 25
              Width = 200
              Height = 13
            end
          end
          object pnlFavorecidoCtb: TPanel
            Left = 8
            Top = 108
            Width = 686
            Height = 73
            BevelOuter = bvNone
            object lblFavorecidoCtb: TLabel
              Caption = 'Favorecido'
              Left = 8
              Top = 6
            end
            object dbeFavorecidoCtb: TDBEdit
              DataField = 'RAZAO_SOCIAL_FAVORECIDO'
              Width = 300
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object pnlDadosFavorecidoCtb: TPanel
              Left = 318
              Top = 6
              Width = 356
              Height = 57
              BevelOuter = bvNone
              object rgTipoPessoaCtb: TDBRadioGroup
                Caption = 'Tipo Pessoa'
                DataField = 'TIPO_PESSOA_FAVORECIDO'
                Items.Strings = (
                  'Física'
                  'Jurídica')
                Values.Strings = (
                  'F'
                  'J')
                Columns = 2
                Left = 8
                Top = 6
                Width = 186
                Height = 41
              end
              object lblCnpjCpfFavorecidoCtb: TLabel
                Caption = 'CNPJ/CPF'
                Left = 204
                Top = 6
              end
              object dbeCnpjCpfFavorecidoCtb: TDBEdit
                DataField = 'CNPJ_CPF_FAVORECIDO'
                Width = 140
                Left = 204
                Top = 21
                Height = 21
              end
            end
          end
        end
        object TabDupBancariaCtb: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoCtbTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbtCodBancoFornCtb: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoCtb: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lblBancoFornCtb: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object SpeedButton19: TSpeedButton
            Left = 364
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Cadastrar Bancos'
            ShowHint = True
          end
          object rgTipoLayoutCtb: TRadioGroup
            Left = 397
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarCtb: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarCtb: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton20: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarCtb: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarCtb: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarCtb: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarCtb: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridCtb: TDBCtrlGrid
            Left = 8
            Top = 96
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
      object pnlExtrasItau: TPanel
        Align = alTop
        Height = 146
        BevelOuter = bvNone
        object lblModalidadeItau: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object dbFormaLancamentoItau: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorItau: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorItau: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed7: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblCodBarraItau: TLabel
          Caption = 'Leitor CodBar'
          Left = 8
          Top = 48
        end
        object rgTipoServicoItau: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            'Dividendos'
            'Debêntures '
            'Fornecedores'
            'Tributos'
            'Salários'
            'Fundos De Investimentos'
            'Sinistros De Seguros'
            'Despesas Viajante Em Trânsito'
            'Representantes Autorizados'
            'Benefícios'
            'Diversos')
          Values.Strings = (
            '10'
            '15'
            '20'
            '22'
            '30'
            '40'
            '50'
            '60'
            '80'
            '90'
            '98')
          Left = 8
          Top = 63
          Columns = 4
          Caption = 'Tipo do Serviço'
          Width = 900
          Height = 79
        end
      end
      object pgFormaLancItau: TPageControl
        Align = alClient
        object TabCreditoCCItau: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoItau: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbeCodBancoFornItau: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoItau1: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoItau: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornItau: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornItau: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Left = 370
            Top = 21
            Width = 80
            Height = 21
          end
          object lblDigAgFornItau: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornItau: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Left = 519
            Top = 21
            Width = 30
            Height = 21
          end
          object lblContaFornItau: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornItau: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Left = 574
            Top = 21
            Width = 110
            Height = 21
          end
          object lblDigContaFornItau: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornItau: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Left = 750
            Top = 21
            Width = 30
            Height = 21
          end
          object pnlFavorecidoItau: TPanel
            Left = 8
            Top = 49
            Width = 686
            Height = 73
            BevelOuter = bvNone
            object lblFavorecidoItau: TLabel
              Caption = 'Favorecido'
              Left = 8
              Top = 6
            end
            object dbeFavorecidoItau: TDBEdit
              DataField = 'RAZAO_SOCIAL_FAVORECIDO'
              Width = 300
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object pnlDadosFavorecidoItau: TPanel
              Left = 318
              Top = 6
              Width = 356
              Height = 57
              BevelOuter = bvNone
              object rgTipoPessoaItau: TDBRadioGroup
                Caption = 'Tipo Pessoa'
                DataField = 'TIPO_PESSOA_FAVORECIDO'
                Items.Strings = (
                  'Física'
                  'Jurídica')
                Values.Strings = (
                  'F'
                  'J')
                Columns = 2
                Left = 8
                Top = 6
                Width = 186
                Height = 41
              end
              object lblCnpjCpfFavorecidoItau: TLabel
                Caption = 'CNPJ/CPF'
                Left = 204
                Top = 6
              end
              object dbeCnpjCpfFavorecidoItau: TDBEdit
                DataField = 'CNPJ_CPF_FAVORECIDO'
                Width = 140
                Left = 204
                Top = 21
                Height = 21
              end
            end
          end
        end
        object TabDupBancariaItau: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoItauTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbtCodBancoFornItau: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoItau: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lblBancoFornItau: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object SpeedButton21: TSpeedButton
            Left = 364
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Cadastrar Bancos'
            ShowHint = True
          end
          object rgTipoLayoutItau: TRadioGroup
            Left = 397
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarItau: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarItau: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton22: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarItau: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarItau: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarItau: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarItau: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridItau: TDBCtrlGrid
            Left = 8
            Top = 96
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
            Left = 468
            Top = 96
            Caption = 'Tipo do Serviço'
            Columns = 3
            Width = 349
            Height = 41
          end
          object pnlPagadorItau: TPanel
            Left = 8
            Top = 222
            Width = 856
            Height = 104
            BevelOuter = bvNone
            object lblPagadorItau: TLabel
              Caption = 'Pagador'
              Left = 8
              Top = 6
            end
            object dbePagadorItau: TDBEdit
              DataField = 'RAZAO_SOCIAL_PAGADOR'
              Width = 240
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object rgTipoPessoaPagadorItau: TDBRadioGroup
              Caption = 'Tipo Pessoa'
              DataField = 'TIPO_PESSOA_PAGADOR'
              Items.Strings = (
                'Física'
                'Jurídica')
              Values.Strings = (
                'F'
                'J')
              Columns = 2
              Left = 258
              Top = 6
              Width = 186
              Height = 41
            end
            object lblCnpjPagadorItau: TLabel
              Caption = 'CNPJ/CPF'
              Left = 454
              Top = 6
            end
            object dbeCnpjPagadorItau: TDBEdit
              DataField = 'CNPJ_CPF_PAGADOR'
              Width = 140
              Left = 454
              Top = 21
              Height = 21
            end
            object lblSacadorItau: TLabel
              Caption = 'Sacador'
              Left = 604
              Top = 6
            end
            object dbeSacadorItau: TDBEdit
              DataField = 'RAZAO_SOCIAL_SACADOR'
              Width = 240
              CharCase = ecUpperCase
              Left = 604
              Top = 21
              Height = 21
            end
            object rgTipoPessoaSacadorItau: TDBRadioGroup
              Caption = 'Tipo Pessoa'
              DataField = 'TIPO_PESSOA_SACADOR'
              Items.Strings = (
                'Física'
                'Jurídica')
              Values.Strings = (
                'F'
                'J')
              Columns = 2
              Left = 8
              Top = 53
              Width = 186
              Height = 41
            end
            object lblCnpjSacadorItau: TLabel
              Caption = 'CNPJ/CPF'
              Left = 204
              Top = 53
            end
            object dbeCnpjSacadorItau: TDBEdit
              DataField = 'CNPJ_CPF_SACADOR'
              Width = 140
              Left = 204
              Top = 68
              Height = 21
            end
          end
        end
        object TabTributoItau: TTabSheet
          Caption = 'Tributo '
          object rgTipoContribuinteItau: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '2'
              '1'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaItau: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaItau: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteItau: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteItau: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteItau: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteItau: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object pnlDataExercicioItau: TPanel
            Left = 278
            Top = 72
            Width = 222
            Height = 52
            BevelOuter = bvNone
            object lblExercicioItau: TLabel
              Caption = 'Exercício'
              Left = 8
              Top = 6
            end
            object dbeExercicioItau: TDBEdit
              DataField = 'EXERCICIO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlParcelaTributoItau: TPanel
            Left = 510
            Top = 72
            Width = 220
            Height = 52
            BevelOuter = bvNone
            object lblParcelaItau: TLabel
              Caption = 'Número da Parcela / Notificação'
              Left = 8
              Top = 6
            end
            object dbeParcelaItau: TDBEdit
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlReceitaTributoItau: TPanel
            Left = 8
            Top = 130
            Width = 214
            Height = 52
            BevelOuter = bvNone
            object lblReceitaBrutaItau: TLabel
              Caption = 'Valor Receita Bruta Acumulada'
              Left = 8
              Top = 6
            end
            object dbeReceitaBrutaItau: TDBEdit
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlValorOutrasEntidadesItau: TPanel
            Left = 232
            Top = 130
            Width = 167
            Height = 52
            BevelOuter = bvNone
            object lblOutrasEntidadesItau: TLabel
              Caption = 'Valor Outras Entidades'
              Left = 8
              Top = 6
            end
            object dbeOutrasEntidadesItau: TDBEdit
              DataField = 'VALOR_OUTRAS_ENTIDADES'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlIeTributoItau: TPanel
            Left = 409
            Top = 130
            Width = 340
            Height = 52
            BevelOuter = bvNone
            object lblIeTributoItau: TLabel
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
              Left = 8
              Top = 6
            end
            object dbeIeTributoItau: TDBEdit
              DataField = 'INSCRICAO_ESTADUAL'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlDividaAtivaTributoItau: TPanel
            Left = 8
            Top = 188
            Width = 231
            Height = 52
            BevelOuter = bvNone
            object lblDividaAtivaItau: TLabel
              Caption = 'Código Dívida Ativa / N° Etiqueta'
              Left = 8
              Top = 6
            end
            object dbeDividaAtivaItau: TDBEdit
              DataField = 'CODIGO_DIVIDA_ATIVA'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlHonorarioItau: TPanel
            Left = 249
            Top = 188
            Width = 130
            Height = 52
            BevelOuter = bvNone
            object lblHonorarioItau: TLabel
              Caption = 'Valor Honorário'
              Left = 8
              Top = 6
            end
            object dbeHonorarioItau: TDBEdit
              DataField = 'VALOR_HONORARIO'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlCodigoPagamento: TPanel
            Left = 389
            Top = 188
            Width = 372
            Height = 53
            BevelOuter = bvNone
            object lblCodPagamentoItau: TLabel
              Caption = 'Código Pagamento'
              Left = 8
              Top = 6
            end
            object dbtCodigoPagamentoItau: TDBEdit
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
              Left = 8
              Top = 21
              Width = 121
              Height = 21
            end
            object psqCodigoPagamentoItau: TSpeedButton
              Left = 133
              Top = 21
              Width = 23
              Height = 22
              Hint = 'Pesquisa Código de Pagamento'
              ShowHint = True
            end
            object lblCodigoPagamentoItau: TDBText
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
              Left = 160
              Top = 25
              Width = 200
              Height = 17
            end
          end
          object pnlNumReferenciaItau: TPanel
            Left = 771
            Top = 188
            Width = 168
            Height = 52
            BevelOuter = bvNone
            object lblNumReferenciaItau: TLabel
              Caption = 'Nº Referência (Tributo)'
              Left = 8
              Top = 6
            end
            object dbeNumReferenciaItau: TDBEdit
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlTipoServicoTributoItau: TPanel
            Left = 8
            Top = 247
            Width = 372
            Height = 76
            BevelOuter = bvNone
            object rgTipoServicoTributoItau: TDBRadioGroup
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Pagamento de Tributos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '22'
                '90'
                '98')
              Columns = 2
              Left = 8
              Top = 6
              Width = 352
              Height = 60
            end
          end
          object pnlFGTSItau: TPanel
            Left = 390
            Top = 247
            Width = 346
            Height = 52
            BevelOuter = bvNone
            object lblIdFgtsItau: TLabel
              Caption = 'Identificação do FGTS'
              Left = 8
              Top = 6
            end
            object dbeIdFgtsItau: TDBEdit
              DataField = 'ID_FGTS'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
            object lblLacreItau: TLabel
              Caption = 'Lacre Conectividade Social'
              Left = 161
              Top = 6
            end
            object dbeLacreItau: TDBEdit
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
              Width = 100
              Left = 161
              Top = 21
              Height = 21
            end
            object dbeDigLacreItau: TDBEdit
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
              Width = 30
              Left = 265
              Top = 21
              Height = 21
            end
          end
        end
        object TabIpvaItau: TTabSheet
          Caption = 'Ipva'
          object rgTipoContribuinteIpvaItau: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaIpvaItau: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaIpvaItau: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteIpvaItau: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteIpvaItau: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteIpvaItau: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteIpvaItau: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblExercicioIpvaItau: TLabel
            Caption = 'Exercício/Ano Base (AAAA)'
            Left = 278
            Top = 72
          end
          object dbeExercicioIpvaItau: TDBEdit
            DataField = 'EXERCICIO'
            Width = 60
            MaxLength = 4
            Left = 278
            Top = 87
            Height = 21
          end
          object lblRenavamItau: TLabel
            Caption = 'Renavam'
            Left = 453
            Top = 72
          end
          object dbeRenavamItau: TDBEdit
            DataField = 'RENAVAM'
            Width = 110
            Left = 453
            Top = 87
            Height = 21
          end
          object lblUfItau: TLabel
            Caption = 'Unidade Federativa'
            Left = 573
            Top = 72
          end
          object dbeUfItau: TDBEdit
            DataField = 'UNIDADE_FEDERATIVA'
            Width = 40
            CharCase = ecUpperCase
            MaxLength = 2
            Left = 573
            Top = 87
            Height = 21
          end
          object lblMunicipioItau: TLabel
            Caption = 'Código Município'
            Left = 705
            Top = 72
          end
          object dbeMunicipioItau: TDBEdit
            DataField = 'CODIGO_MUNICIPIO'
            Width = 80
            Left = 705
            Top = 87
            Height = 21
          end
          object lblPlacaItau: TLabel
            Caption = 'Placa'
            Left = 824
            Top = 72
          end
          object dbePlacaItau: TDBEdit
            DataField = 'PLACA'
            Width = 80
            CharCase = ecUpperCase
            Left = 824
            Top = 87
            Height = 21
          end
          object rgParcelaIpvaItau: TDBRadioGroup
            Caption = 'Parcela'
            DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            Items.Strings = (
              'Pagamento de DPVAT'
              'Parcela Única com Desconto'
              'Parcela Única sem Desconto'
              'Parcela Nº 1'
              'Parcela Nº 2'
              'Parcela Nº 3'
              'Parcela Nº 4'
              'Parcela Nº 5'
              'Parcela Nº 6')
            Values.Strings = (
              '0'
              '1'
              '2'
              '3'
              '4'
              '5'
              '6'
              '7'
              '8')
            Columns = 3
            Left = 8
            Top = 114
            Width = 616
            Height = 79
          end
        end
        object tbPIX: TTabSheet
          Caption = 'Pix'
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
            Top = 6
            Caption = 'Tipo de Chave'
            Width = 145
            Height = 98
          end
          object lblChaveItau: TLabel
            Caption = 'Chave Pix'
            Left = 163
            Top = 6
          end
          object memoChave: TDBMemo
            DataField = 'CHAVE_PIX'
            Left = 163
            Top = 21
            Width = 300
            Height = 60
          end
          object lblQRCodeItau: TLabel
            Caption = 'Pix QRCode'
            Left = 473
            Top = 6
          end
          object memoQRCode: TDBMemo
            DataField = 'PIX_QRCODE'
            Left = 473
            Top = 21
            Width = 300
            Height = 60
          end
          object rgTipoContaPixItau: TDBRadioGroup
            Caption = 'Tipo de Conta'
            DataField = 'TIPO_CONTA'
            Items.Strings = (
              'Conta Corrente'
              'Conta Pagamento'
              'Conta Poupança')
            Values.Strings = (
              '01'
              '02'
              '03')
            Columns = 3
            Left = 8
            Top = 110
            Width = 412
            Height = 41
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
            Left = 430
            Top = 110
            Caption = 'Tipo do Serviço'
            Width = 127
            Height = 79
          end
        end
      end
    end
    object TabSantander: TTabSheet
      Caption = 'Santander'
      object pnlExtrasSantander: TPanel
        Align = alTop
        Height = 46
        BevelOuter = bvNone
        object lblModalidadeSantander: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object dbFormaLancamentoSantander: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorSantander: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorSantander: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
      end
      object pgFormaLancSantander: TPageControl
        Align = alClient
        object TabCreditoCCSantander: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoSantander: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbeCodBancoFornSantander: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoSantander1: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
          end
          object dbtBancoCreditoSantander: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornSantander: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornSantander: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornSantander: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornSantander: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornSantander: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornSantander: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornSantander: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornSantander: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object pnlTipoContaSantander: TPanel
            Left = 8
            Top = 49
            Width = 320
            Height = 57
            BevelOuter = bvNone
            object rgTipoContaSantander: TDBRadioGroup
              Caption = 'Tipo da Conta'
              DataField = 'TIPO_CONTA'
              Items.Strings = (
                '1 - Conta Corrente'
                '2 - Poupança')
              Values.Strings = (
                'CC'
                'PP')
              Columns = 2
              Left = 8
              Top = 6
              Width = 300
              Height = 41
            end
          end
          object pnlCamaraCompensacaoSantander: TPanel
            Left = 338
            Top = 49
            Width = 548
            Height = 57
            BevelOuter = bvNone
            object rgCamaraCompensacaoSantander: TDBRadioGroup
              Caption = 'Câmara de Compensação'
              DataField = 'CODIGO_COMPENSACAO'
              Items.Strings = (
                'TED CIP'
                'TED STR'
                'DOC'
                'TED CIP ou STR')
              Values.Strings = (
                '018'
                '810'
                '700'
                '888')
              Columns = 4
              Left = 8
              Top = 6
              Width = 528
              Height = 41
            end
          end
          object pnlTipoServicoSantander: TPanel
            Left = 8
            Top = 112
            Width = 897
            Height = 133
            BevelOuter = bvNone
            object rgTipoServicoSantander: TDBRadioGroup
              Caption = 'Tipo do Serviço'
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Bloqueto Eletrônico'
                'Pagamento Dividendos'
                'Consulta de Tributos a Pagar'
                'Pagamento Fornecedor'
                'Pagamento de Contas, Tributos e Impostos'
                'Alegação do Sacado'
                'Pagamento Sinistros Segurados'
                'Pagamento Despesas Viajante em Trânsito'
                'Pagamento Autorizado'
                'Pagamento Credenciados'
                'Pagamento Representantes/Vendedores '
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '03'
                '10'
                '14'
                '20'
                '22'
                '29'
                '50'
                '60'
                '70'
                '75'
                '80'
                '90'
                '98')
              Columns = 3
              Left = 8
              Top = 6
              Width = 877
              Height = 117
            end
          end
          object pnlObservacao: TPanel
            Left = 8
            Top = 251
            Width = 420
            Height = 52
            BevelOuter = bvNone
            object lblObservacaoPagFor: TLabel
              Caption = 'Observação'
              Left = 8
              Top = 6
            end
            object edtObservacaoPagFor: TDBEdit
              Left = 8
              Top = 21
              DataField = 'OBSERVACAO_PAGFOR'
              Width = 400
              Height = 21
            end
          end
          object pnlFavorecidoSantander: TPanel
            Left = 8
            Top = 309
            Width = 686
            Height = 73
            BevelOuter = bvNone
            object lblFavorecidoSantander: TLabel
              Caption = 'Favorecido'
              Left = 8
              Top = 6
            end
            object dbeFavorecidoSantander: TDBEdit
              DataField = 'RAZAO_SOCIAL_FAVORECIDO'
              Width = 300
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object pnlDadosFavorecidoSantander: TPanel
              Left = 318
              Top = 6
              Width = 356
              Height = 57
              BevelOuter = bvNone
              object rgTipoPessoaSantander: TDBRadioGroup
                Caption = 'Tipo Pessoa'
                DataField = 'TIPO_PESSOA_FAVORECIDO'
                Items.Strings = (
                  'Física'
                  'Jurídica')
                Values.Strings = (
                  'F'
                  'J')
                Columns = 2
                Left = 8
                Top = 6
                Width = 186
                Height = 41
              end
              object lblCnpjCpfFavorecidoSantander: TLabel
                Caption = 'CNPJ/CPF'
                Left = 204
                Top = 6
              end
              object dbeCnpjCpfFavorecidoSantander: TDBEdit
                DataField = 'CNPJ_CPF_FAVORECIDO'
                Width = 140
                Left = 204
                Top = 21
                Height = 21
              end
            end
          end
        end
        object TabDupBancariaSantander: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoSantanderTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbtCodBancoFornSantander: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoSantander: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lblBancoFornSantander: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object SpeedButton14: TSpeedButton
            Left = 364
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Cadastrar Bancos'
            ShowHint = True
          end
          object rgTipoLayoutSantander: TRadioGroup
            Left = 397
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblCodBarSantander: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarSantander: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton23: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarSantander: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarSantander: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarSantander: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarSantander: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridSantander: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object ComLed8: TComLed
            Left = 681
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object lblCodBarraSantander: TLabel
            Caption = 'Leitor CodBar'
            Left = 701
            Top = 25
          end
        end
        object TabTributoSantander: TTabSheet
          Caption = 'Tributo '
          object rgTipoContribuinteSantander: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '2'
              '1'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaSantander: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaSantander: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteSantander: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteSantander: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteSantander: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteSantander: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblReferenciaTributoSantander: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 72
          end
          object dbeReferenciaTributoSantander: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Left = 278
            Top = 87
            Width = 121
            Height = 21
          end
          object pnlDataExercicioSantander: TPanel
            Left = 436
            Top = 72
            Width = 222
            Height = 52
            BevelOuter = bvNone
            object lblExercicioSantander: TLabel
              Caption = 'Exercício'
              Left = 8
              Top = 6
            end
            object dbeExercicioSantander: TDBEdit
              DataField = 'EXERCICIO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlParcelaTributoSantander: TPanel
            Left = 668
            Top = 72
            Width = 220
            Height = 52
            BevelOuter = bvNone
            object lblParcelaSantander: TLabel
              Caption = 'Número da Parcela / Notificação'
              Left = 8
              Top = 6
            end
            object dbeParcelaSantander: TDBEdit
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlReceitaTributoSantander: TPanel
            Left = 8
            Top = 130
            Width = 214
            Height = 52
            BevelOuter = bvNone
            object lblReceitaBrutaSantander: TLabel
              Caption = 'Valor Receita Bruta Acumulada'
              Left = 8
              Top = 6
            end
            object dbeReceitaBrutaSantander: TDBEdit
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlValorOutrasEntidadesSantander: TPanel
            Left = 232
            Top = 130
            Width = 167
            Height = 52
            BevelOuter = bvNone
            object lblOutrasEntidadesSantander: TLabel
              Caption = 'Valor Outras Entidades'
              Left = 8
              Top = 6
            end
            object dbeOutrasEntidadesSantander: TDBEdit
              DataField = 'VALOR_OUTRAS_ENTIDADES'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlIeTributoSantander: TPanel
            Left = 409
            Top = 130
            Width = 340
            Height = 52
            BevelOuter = bvNone
            object lblIeTributoSantander: TLabel
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
              Left = 8
              Top = 6
            end
            object dbeIeTributoSantander: TDBEdit
              DataField = 'INSCRICAO_ESTADUAL'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlDividaAtivaTributoSantander: TPanel
            Left = 8
            Top = 188
            Width = 231
            Height = 52
            BevelOuter = bvNone
            object lblDividaAtivaSantander: TLabel
              Caption = 'Código Dívida Ativa / N° Etiqueta'
              Left = 8
              Top = 6
            end
            object dbeDividaAtivaSantander: TDBEdit
              DataField = 'CODIGO_DIVIDA_ATIVA'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlTipoServicoTributoSantander: TPanel
            Left = 249
            Top = 188
            Width = 610
            Height = 76
            BevelOuter = bvNone
            object rgTipoServicoTributoSantander: TDBRadioGroup
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Consulta de Tributos a pagar'
                'Pagamento de Contas, Tributos e Impostos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '14'
                '22'
                '90'
                '98')
              Columns = 2
              Left = 8
              Top = 6
              Width = 590
              Height = 60
            end
          end
          object pnlFGTSSantander: TPanel
            Left = 8
            Top = 270
            Width = 346
            Height = 52
            BevelOuter = bvNone
            object lblIdFgtsSantander: TLabel
              Caption = 'Identificação do FGTS'
              Left = 8
              Top = 6
            end
            object dbeIdFgtsSantander: TDBEdit
              DataField = 'ID_FGTS'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
            object lblLacreSantander: TLabel
              Caption = 'Lacre Conectividade Social'
              Left = 161
              Top = 6
            end
            object dbeLacreSantander: TDBEdit
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
              Width = 100
              Left = 161
              Top = 21
              Height = 21
            end
            object dbeDigLacreSantander: TDBEdit
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
              Width = 30
              Left = 265
              Top = 21
              Height = 21
            end
          end
        end
        object TabIpvaSantander: TTabSheet
          Caption = 'Ipva'
          object rgTipoContribuinteIpvaSantander: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaIpvaSantander: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaIpvaSantander: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteIpvaSantander: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteIpvaSantander: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteIpvaSantander: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteIpvaSantander: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblExercicioIpvaSantander: TLabel
            Caption = 'Exercício/Ano Base (AAAA)'
            Left = 278
            Top = 72
          end
          object dbeExercicioIpvaSantander: TDBEdit
            DataField = 'EXERCICIO'
            Width = 60
            MaxLength = 4
            Left = 278
            Top = 87
            Height = 21
          end
          object lblRenavamSantander: TLabel
            Caption = 'Renavam'
            Left = 453
            Top = 72
          end
          object dbeRenavamSantander: TDBEdit
            DataField = 'RENAVAM'
            Width = 110
            Left = 453
            Top = 87
            Height = 21
          end
          object lblNovoRenavamSantander: TLabel
            Caption = 'Novo Renavam'
            Left = 573
            Top = 72
          end
          object dbeNovoRenavamSantander: TDBEdit
            DataField = 'NOVO_RENAVAM'
            Width = 110
            Left = 573
            Top = 87
            Height = 21
          end
          object lblUfSantander: TLabel
            Caption = 'Unidade Federativa'
            Left = 693
            Top = 72
          end
          object dbeUfSantander: TDBEdit
            DataField = 'UNIDADE_FEDERATIVA'
            Width = 40
            CharCase = ecUpperCase
            MaxLength = 2
            Left = 693
            Top = 87
            Height = 21
          end
          object lblMunicipioSantander: TLabel
            Caption = 'Código Município'
            Left = 825
            Top = 72
          end
          object dbeMunicipioSantander: TDBEdit
            DataField = 'CODIGO_MUNICIPIO'
            Width = 80
            Left = 825
            Top = 87
            Height = 21
          end
          object lblPlacaSantander: TLabel
            Caption = 'Placa'
            Left = 8
            Top = 114
          end
          object dbePlacaSantander: TDBEdit
            DataField = 'PLACA'
            Width = 80
            CharCase = ecUpperCase
            Left = 8
            Top = 129
            Height = 21
          end
        end
        object TabContasTributosComCodigoBarrasSantander: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object rgTipoLayoutSantanderCtaTriComCodigoBarra: TRadioGroup
            Left = 8
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblEdtCodBarraSantanderCtaTriComCodigoBarra: TLabel
            Caption = 'Código de Barra'
            Left = 292
            Top = 6
          end
          object edtCodBarraSantanderCtaTriComCodigoBarra: TDBEdit
            Left = 292
            Top = 21
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
            Height = 21
          end
          object SpeedButton24: TSpeedButton
            Left = 626
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtLinDig1SantanderCtaTriComCodigoBarra: TLabel
            Caption = 'Linha Digitável'
            Left = 8
            Top = 53
          end
          object edtLinDig1SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
            Height = 21
          end
          object edtLinDig2SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
            Height = 21
          end
          object edtLinDig3SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
            Height = 21
          end
          object edtLinDig4SantanderCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
            Height = 21
          end
          object SpeedButton28: TSpeedButton
            Left = 408
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtDataVencimentoSantanderCtaTriComCodigoBarra: TLabel
            Caption = 'Data Vencimento'
            Left = 441
            Top = 53
          end
          object edtDataVencimentoSantanderCtaTriComCodigoBarra: TDBDateEdit
            Left = 441
            Top = 68
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
            Height = 21
          end
          object lblDataPagamentoSantanderCtaTri: TLabel
            Caption = 'Data Pagamento'
            Left = 556
            Top = 53
          end
          object edtDataPagamentoSantanderCtaTri: TDBDateEdit
            DataField = 'DATA_PAGAMENTO_BOLETO'
            Width = 100
            Left = 556
            Top = 68
            Height = 21
          end
          object lblEdtValorSantanderCtaTriComCodigoBarra: TLabel
            Caption = 'Valor'
            Left = 666
            Top = 53
          end
          object edtValorSantanderCtaTriComCodigoBarra: TDBEdit
            Left = 666
            Top = 68
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
            Height = 21
          end
          object ComLed11: TComLed
            Left = 659
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object Label269: TLabel
            Caption = 'Leitor CodBar'
            Left = 679
            Top = 25
          end
        end
      end
    end
    object TabBradescoCNAB240: TTabSheet
      Caption = 'Bradesco'
      object pnlExtrasBradescoCNAB240: TPanel
        Align = alTop
        Height = 190
        BevelOuter = bvNone
        object lblModalidadeBradesco: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object DBCBFormaLancamentoBradesco: TDBComboBox
          Left = 8
          Top = 21
          Width = 300
          Style = csDropDownList
          DataField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorBradesco: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorBradesco: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object rgTipoServicoBradesco: TDBRadioGroup
          DataField = 'FINALIDADE_DOC'
          Items.Strings = (
            ' Crédito em Conta'
            'Pagamento de Aluguel/Condomínio'
            'Pagamento de Duplicata/Títulos'
            'Pagamento de Dividendos'
            'Pagamento de Mensalidade Escolar'
            'Pagamento de Salários'
            'Pagamento a Fornecedores'
            'Operações de Câmbios/Fundos/Bolsa de Valores'
            'Repasse de Arrecadação/Pagamento de Tributos'
            'Transferência Internacional em Real'
            'DOC para Poupança'
            'DOC para Depósito Judicial'
            'Outros'
            'Pagamento de bolsa auxílio'
            'Remuneração à cooperado'
            'Pagamento de honorários'
            'Pagamento de prebenda (Remuneração a padres e sacerdotes)')
          Values.Strings = (
            '01'
            '02'
            '03'
            '04'
            '05'
            '06'
            '07'
            '08'
            '09'
            '10'
            '11'
            '12'
            '13'
            '16'
            '17'
            '18'
            '19')
          Left = 8
          Top = 63
          Caption = 'Tipo do Serviço'
          Columns = 3
          Width = 980
          Height = 122
        end
      end
      object pgFormaLancBradesco: TPageControl
        Align = alClient
        object TabCreditoCCBradesco: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoBradesco: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbeCodBancoFornBradesco: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoBradesco: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoBradesco: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornBradesco: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornBradesco: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Left = 370
            Top = 21
            Width = 80
            Height = 21
          end
          object lblDigAgFornBradesco: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornBradesco: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Left = 519
            Top = 21
            Width = 30
            Height = 21
          end
          object lblContaFornBradesco: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornBradesco: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Left = 574
            Top = 21
            Width = 110
            Height = 21
          end
          object lblDigContaFornBradesco: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornBradesco: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Left = 750
            Top = 21
            Width = 30
            Height = 21
          end
          object pnlFavorecidoBradesco: TPanel
            Left = 8
            Top = 49
            Width = 686
            Height = 73
            BevelOuter = bvNone
            object lblFavorecidoBradesco: TLabel
              Caption = 'Favorecido'
              Left = 8
              Top = 6
            end
            object dbeFavorecidoBradesco: TDBEdit
              DataField = 'RAZAO_SOCIAL_FAVORECIDO'
              Width = 300
              CharCase = ecUpperCase
              Left = 8
              Top = 21
              Height = 21
            end
            object pnlDadosFavorecidoBradesco: TPanel
              Left = 318
              Top = 6
              Width = 356
              Height = 57
              BevelOuter = bvNone
              object rgTipoPessoaBradesco: TDBRadioGroup
                Caption = 'Tipo Pessoa'
                DataField = 'TIPO_PESSOA_FAVORECIDO'
                Items.Strings = (
                  'Física'
                  'Jurídica')
                Values.Strings = (
                  'F'
                  'J')
                Columns = 2
                Left = 8
                Top = 6
                Width = 186
                Height = 41
              end
              object lblCnpjCpfFavorecidoBradesco: TLabel
                Caption = 'CNPJ/CPF'
                Left = 204
                Top = 6
              end
              object dbeCnpjCpfFavorecidoBradesco: TDBEdit
                DataField = 'CNPJ_CPF_FAVORECIDO'
                Width = 140
                Left = 204
                Top = 21
                Height = 21
              end
            end
          end
        end
        object TabDupBancariaBradesco: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoBradescoTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object dbtCodBancoFornBradesco: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object psqBancoBradesco1: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object lblBancoFornBradesco: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object SpeedButton25: TSpeedButton
            Left = 364
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Cadastrar Bancos'
            ShowHint = True
          end
          object rgTipoLayoutBradesco: TRadioGroup
            Left = 397
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Label230: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtCodBarBradesco: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpeedButton26: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDbtTipoCodBarBradesco: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object dbtTipoCodBarBradesco: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object psqTipoCodBarbradesco: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object lblTipoCodBarBradesco: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridBradesco: TDBCtrlGrid
            Left = 8
            Top = 96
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
            Left = 468
            Top = 96
            Caption = 'Tipo do Serviço'
            Columns = 3
            Width = 349
            Height = 41
          end
          object ComLed9: TComLed
            Left = 681
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object Label235: TLabel
            Caption = 'Leitor CodBar'
            Left = 701
            Top = 25
          end
        end
        object TabTributoBradesco: TTabSheet
          Caption = 'Tributo '
          object rgTipoContribuinteBradesco: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaBradesco: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaBradesco: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteBradesco: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteBradesco: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteBradesco: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteBradesco: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object pnlDataExercicioBradesco: TPanel
            Left = 278
            Top = 72
            Width = 222
            Height = 52
            BevelOuter = bvNone
            object lblExercicioBradesco: TLabel
              Caption = 'Exercício'
              Left = 8
              Top = 6
            end
            object dbeExercicioBradesco: TDBEdit
              DataField = 'EXERCICIO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlParcelaTributoBradesco: TPanel
            Left = 510
            Top = 72
            Width = 220
            Height = 52
            BevelOuter = bvNone
            object lblParcelaBradesco: TLabel
              Caption = 'Número da Parcela / Notificação'
              Left = 8
              Top = 6
            end
            object dbeParcelaBradesco: TDBEdit
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Width = 90
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlReceitaTributoBradesco: TPanel
            Left = 8
            Top = 130
            Width = 214
            Height = 52
            BevelOuter = bvNone
            object lblReceitaBrutaBradesco: TLabel
              Caption = 'Valor Receita Bruta Acumulada'
              Left = 8
              Top = 6
            end
            object dbeReceitaBrutaBradesco: TDBEdit
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlValorOutrasEntidadesBradesco: TPanel
            Left = 232
            Top = 130
            Width = 167
            Height = 52
            BevelOuter = bvNone
            object lblOutrasEntidadesBradesco: TLabel
              Caption = 'Valor Outras Entidades'
              Left = 8
              Top = 6
            end
            object dbeOutrasEntidadesBradesco: TDBEdit
              DataField = 'VALOR_OUTRAS_ENTIDADES'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlIeTributoBradesco: TPanel
            Left = 409
            Top = 130
            Width = 340
            Height = 52
            BevelOuter = bvNone
            object lblIeTributoBradesco: TLabel
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
              Left = 8
              Top = 6
            end
            object dbeIeTributoBradesco: TDBEdit
              DataField = 'INSCRICAO_ESTADUAL'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlDividaAtivaTributoBradesco: TPanel
            Left = 8
            Top = 188
            Width = 231
            Height = 52
            BevelOuter = bvNone
            object lblDividaAtivaBradesco: TLabel
              Caption = 'Código Dívida Ativa / N° Etiqueta'
              Left = 8
              Top = 6
            end
            object dbeDividaAtivaBradesco: TDBEdit
              DataField = 'CODIGO_DIVIDA_ATIVA'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlHonorarioBradesco: TPanel
            Left = 249
            Top = 188
            Width = 130
            Height = 52
            BevelOuter = bvNone
            object lblHonorarioBradesco: TLabel
              Caption = 'Valor Honorário'
              Left = 8
              Top = 6
            end
            object dbeHonorarioBradesco: TDBEdit
              DataField = 'VALOR_HONORARIO'
              Width = 110
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlCodigoPagamentoBradesco: TPanel
            Left = 389
            Top = 188
            Width = 372
            Height = 53
            BevelOuter = bvNone
            object lblCodPagamentoBradesco: TLabel
              Caption = 'Código Pagamento'
              Left = 8
              Top = 6
            end
            object dbtCodigoPagamentoBradesco: TDBEdit
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
              Left = 8
              Top = 21
              Width = 121
              Height = 21
            end
            object psqCodigoPagamentoBradesco: TSpeedButton
              Left = 133
              Top = 21
              Width = 23
              Height = 22
              Hint = 'Pesquisa Código de Pagamento'
              ShowHint = True
            end
            object DBText22: TDBText
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
              Left = 160
              Top = 25
              Width = 200
              Height = 17
            end
          end
          object pnlNumReferenciaBradesco: TPanel
            Left = 771
            Top = 188
            Width = 168
            Height = 52
            BevelOuter = bvNone
            object lblNumReferenciaBradesco: TLabel
              Caption = 'Nº Referência (Tributo)'
              Left = 8
              Top = 6
            end
            object dbeNumReferenciaBradesco: TDBEdit
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
          end
          object pnlTipoServicoTributoBradesco: TPanel
            Left = 8
            Top = 247
            Width = 372
            Height = 76
            BevelOuter = bvNone
            object rgTipoServicoTributoBradesco: TDBRadioGroup
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
              DataField = 'FINALIDADE_DOC'
              Items.Strings = (
                'Pagamento de Tributos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '22'
                '90'
                '98')
              Columns = 2
              Left = 8
              Top = 6
              Width = 352
              Height = 60
            end
          end
          object pnlFGTSBradesco: TPanel
            Left = 390
            Top = 247
            Width = 346
            Height = 52
            BevelOuter = bvNone
            object lblIdFgtsBradesco: TLabel
              Caption = 'Identificação do FGTS'
              Left = 8
              Top = 6
            end
            object dbeIdFgtsBradesco: TDBEdit
              DataField = 'ID_FGTS'
              Width = 140
              Left = 8
              Top = 21
              Height = 21
            end
            object lblLacreBradesco: TLabel
              Caption = 'Lacre Conectividade Social'
              Left = 161
              Top = 6
            end
            object dbeLacreBradesco: TDBEdit
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
              Width = 100
              Left = 161
              Top = 21
              Height = 21
            end
            object dbeDigLacreBradesco: TDBEdit
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
              Width = 30
              Left = 265
              Top = 21
              Height = 21
            end
          end
        end
        object TabIpvaBradeco: TTabSheet
          Caption = 'Ipva'
          object rgTipoContribuinteIpvaBradesco: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 6
            Width = 588
            Height = 60
          end
          object lblCodReceitaIpvaBradesco: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 6
          end
          object dbeCodReceitaIpvaBradesco: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 21
            Height = 21
          end
          object lblIdContribuinteIpvaBradesco: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 6
          end
          object dbeIdContribuinteIpvaBradesco: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 21
            Height = 21
          end
          object lblNomeContribuinteIpvaBradesco: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 72
          end
          object dbeNomeContribuinteIpvaBradesco: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 87
            Height = 21
          end
          object lblExercicioIpvaBradesco: TLabel
            Caption = 'Exercício/Ano Base (AAAA)'
            Left = 278
            Top = 72
          end
          object dbeExercicioIpvaBradesco: TDBEdit
            DataField = 'EXERCICIO'
            Width = 60
            MaxLength = 4
            Left = 278
            Top = 87
            Height = 21
          end
          object lblRenavamBradesco: TLabel
            Caption = 'Renavam'
            Left = 453
            Top = 72
          end
          object dbeRenavamBradesco: TDBEdit
            DataField = 'RENAVAM'
            Width = 110
            Left = 453
            Top = 87
            Height = 21
          end
          object lblUfBradesco: TLabel
            Caption = 'Unidade Federativa'
            Left = 573
            Top = 72
          end
          object dbeUfBradesco: TDBEdit
            DataField = 'UNIDADE_FEDERATIVA'
            Width = 40
            CharCase = ecUpperCase
            MaxLength = 2
            Left = 573
            Top = 87
            Height = 21
          end
          object lblMunicipioBradesco: TLabel
            Caption = 'Código Município'
            Left = 705
            Top = 72
          end
          object dbeMunicipioBradesco: TDBEdit
            DataField = 'CODIGO_MUNICIPIO'
            Width = 80
            Left = 705
            Top = 87
            Height = 21
          end
          object lblPlacaBradesco: TLabel
            Caption = 'Placa'
            Left = 824
            Top = 72
          end
          object dbePlacaBradesco: TDBEdit
            DataField = 'PLACA'
            Width = 80
            CharCase = ecUpperCase
            Left = 824
            Top = 87
            Height = 21
          end
          object rgParcelaIpvaBradesco: TDBRadioGroup
            Caption = 'Parcela'
            DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            Items.Strings = (
              'Pagamento de DPVAT'
              'Parcela Única com Desconto'
              'Parcela Única sem Desconto'
              'Parcela Nº 1'
              'Parcela Nº 2'
              'Parcela Nº 3'
              'Parcela Nº 4'
              'Parcela Nº 5'
              'Parcela Nº 6')
            Values.Strings = (
              '0'
              '1'
              '2'
              '3'
              '4'
              '5'
              '6'
              '7'
              '8')
            Columns = 3
            Left = 8
            Top = 114
            Width = 616
            Height = 79
          end
        end
        object TabContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object rgTipoLayoutBradescoCtaTriComCodigoBarra: TRadioGroup
            Left = 8
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblEdtCodBarraBradescoCtaTriComCodigoBarra: TLabel
            Caption = 'Código de Barra'
            Left = 292
            Top = 6
          end
          object edtCodBarraBradescoCtaTriComCodigoBarra: TDBEdit
            Left = 292
            Top = 21
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
            Height = 21
          end
          object SpeedButton27: TSpeedButton
            Left = 626
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtLinDig1BradescoCtaTriComCodigoBarra: TLabel
            Caption = 'Linha Digitável'
            Left = 8
            Top = 53
          end
          object edtLinDig1BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
            Height = 21
          end
          object edtLinDig2BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
            Height = 21
          end
          object edtLinDig3BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
            Height = 21
          end
          object edtLinDig4BradescoCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
            Height = 21
          end
          object SpeedButton13: TSpeedButton
            Left = 408
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtDataVencimentoCtaTriComCodigoBarra: TLabel
            Caption = 'Data Vencimento'
            Left = 441
            Top = 53
          end
          object edtDataVencimentoCtaTriComCodigoBarra: TDBDateEdit
            Left = 441
            Top = 68
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
            Height = 21
          end
          object lblDataPagamentoBradescoCtaTri: TLabel
            Caption = 'Data Pagamento'
            Left = 556
            Top = 53
          end
          object edtDataPagamentoBradescoCtaTri: TDBDateEdit
            DataField = 'DATA_PAGAMENTO_BOLETO'
            Width = 100
            Left = 556
            Top = 68
            Height = 21
          end
          object lblEdtValorCtaTriComCodigoBarra: TLabel
            Caption = 'Valor'
            Left = 666
            Top = 53
          end
          object edtValorCtaTriComCodigoBarra: TDBEdit
            Left = 666
            Top = 68
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
            Height = 21
          end
          object ComLed10: TComLed
            Left = 659
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object Label263: TLabel
            Caption = 'Leitor CodBar'
            Left = 679
            Top = 25
          end
        end
        object TabPix: TTabSheet
          Caption = 'Pix'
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
            Top = 6
            Caption = 'Tipo de Chave'
            Width = 145
            Height = 117
          end
          object lblChaveBradesco: TLabel
            Caption = 'Chave Pix'
            Left = 163
            Top = 6
          end
          object DBM_chave_pix: TDBMemo
            DataField = 'CHAVE_PIX'
            Left = 163
            Top = 21
            Width = 300
            Height = 60
          end
          object lblQRCodeBradesco: TLabel
            Caption = 'Pix QRCode'
            Left = 473
            Top = 6
          end
          object DBM_pix_qrcode: TDBMemo
            DataField = 'PIX_QRCODE'
            Left = 473
            Top = 21
            Width = 300
            Height = 60
          end
          object rgTipoContaPixBradesco: TDBRadioGroup
            Caption = 'Tipo de Conta'
            DataField = 'TIPO_CONTA'
            Items.Strings = (
              'Conta Corrente'
              'Conta Pagamento'
              'Conta Poupança')
            Values.Strings = (
              '01'
              '02'
              '03')
            Columns = 3
            Left = 8
            Top = 129
            Width = 412
            Height = 41
          end
          object cxDBRG_tipo_do_pagamento: TDBRadioGroup
            DataField = 'FINALIDADE_DOC'
            Items.Strings = (
              ' Crédito em Conta'
              'Pagamento de Aluguel/Condomínio'
              'Pagamento de Duplicata/Títulos'
              'Pagamento de Dividendos'
              'Pagamento de Mensalidade Escolar'
              'Pagamento de Salários'
              'Pagamento a Fornecedores'
              'Operações de Câmbios/Fundos/Bolsa de Valores'
              'Repasse de Arrecadação/Pagamento de Tributos'
              'Transferência Internacional em Real'
              'DOC para Poupança'
              'DOC para Depósito Judicial'
              'Outros'
              'Pagamento de bolsa auxílio'
              'Remuneração à cooperado'
              'Pagamento de honorários'
              'Pagamento de prebenda (Remuneração a padres e sacerdotes)')
            Values.Strings = (
              '01'
              '02'
              '03'
              '04'
              '05'
              '06'
              '07'
              '08'
              '09'
              '10'
              '11'
              '12'
              '13'
              '16'
              '17'
              '18'
              '19')
            Left = 8
            Top = 176
            Caption = 'Tipo do Serviço'
            Columns = 3
            Width = 980
            Height = 122
          end
        end
      end
    end
    object TbSSicoob: TTabSheet
      Caption = 'SICOOB'
      object pnlExtrasTbSSicoob: TPanel
        Align = alTop
        Height = 125
        BevelOuter = bvNone
        object lblModalidadeSicoob: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object DBLkC_ModalidadeSicoob: TDBLookupComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'MODALIDADE_PAGAMENTO'
          ListSource = DS_ModalidadePagFor
          KeyField = 'MODALIDADE_PAGAMENTO'
          ListField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorSicoob: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorSicoob: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object PnlFavorecidoSicoob: TPanel
          Left = 8
          Top = 48
          Width = 686
          Height = 73
          BevelOuter = bvNone
          object lblFavorecidoSicoob: TLabel
            Caption = 'Favorecido'
            Left = 8
            Top = 6
          end
          object dbeFavorecidoSicoob: TDBEdit
            DataField = 'RAZAO_SOCIAL_FAVORECIDO'
            Width = 300
            CharCase = ecUpperCase
            Left = 8
            Top = 21
            Height = 21
          end
          object PnlFavorecidoCPF_CNPJSicoob: TPanel
            Left = 318
            Top = 6
            Width = 356
            Height = 57
            BevelOuter = bvNone
            object rgTipoPessoaSicoob: TDBRadioGroup
              Caption = 'Tipo Pessoa'
              DataField = 'TIPO_PESSOA_FAVORECIDO'
              Items.Strings = (
                'Física'
                'Jurídica')
              Values.Strings = (
                'F'
                'J')
              Columns = 2
              Left = 8
              Top = 6
              Width = 186
              Height = 41
            end
            object lblCnpjCpfSicoob: TLabel
              Caption = 'CNPJ/CPF'
              Left = 204
              Top = 6
            end
            object dbeCnpjCpfSicoob: TDBEdit
              DataField = 'CNPJ_CPF_FAVORECIDO'
              Width = 140
              Left = 204
              Top = 21
              Height = 21
            end
          end
        end
      end
      object PgCSicoob: TPageControl
        Align = alClient
        object TbSCreditoCCSicoob: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoSicoob: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdit156: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpeedButton29: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoSicoob: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornSicoob: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornSicoob: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornSicoob: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornSicoob: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornSicoob: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornSicoob: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornSicoob: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornSicoob: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object cxDBRadioGroup28: TDBRadioGroup
            Left = 8
            Top = 49
            Width = 178
            Height = 41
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
          object lblDBLookupComboBox1: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 196
            Top = 49
          end
          object DBLookupComboBox1: TDBLookupComboBox
            Left = 196
            Top = 64
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object lblDBLookupComboBox2: TLabel
            Caption = 'Complemento Tipo Serviço'
            Left = 506
            Top = 49
          end
          object DBLookupComboBox2: TDBLookupComboBox
            Left = 506
            Top = 64
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
            Height = 21
          end
          object lblDBLookupComboBox3: TLabel
            Caption = 'Finalidade TED'
            Left = 8
            Top = 96
          end
          object DBLookupComboBox3: TDBLookupComboBox
            Left = 8
            Top = 111
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
            Height = 21
          end
        end
        object TbSDupBancariaSicoob: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoSicoobTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdtCodBancoFornSicoob: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpBBancoFornSicoob: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object LblBancoFornSicoob: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object RdGTipoLayoutSicoob: TRadioGroup
            Left = 370
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Label296: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object EdtCodBarraSicoob: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpBCodigoBarraSicoob: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDBEdTipoCodBarSicoob: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object DBEdTipoCodBarSicoob: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object SpBTipoCodigoBarraSicoob: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSicoob: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridSicoob: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object lblDBLookupComboBox4: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 468
            Top = 96
          end
          object DBLookupComboBox4: TDBLookupComboBox
            Left = 468
            Top = 111
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object ComLedSicoob: TComLed
            Left = 654
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object LblCodBarSicoob: TLabel
            Caption = 'Leitor CodBar'
            Left = 674
            Top = 25
          end
        end
        object TbSContasTributosComCodigoBarrasSicoob: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosSicoob: TRadioGroup
            Left = 8
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblEdtCodBarraSicoobCtaTriComCodigoBarra: TLabel
            Caption = 'Código de Barra'
            Left = 292
            Top = 6
          end
          object EdtCodBarraSicoobCtaTriComCodigoBarra: TDBEdit
            Left = 292
            Top = 21
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
            Height = 21
          end
          object SpeedButton30: TSpeedButton
            Left = 626
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtLinDig1SicoobCtaTriComCodigoBarra: TLabel
            Caption = 'Linha Digitável'
            Left = 8
            Top = 53
          end
          object EdtLinDig1SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
            Height = 21
          end
          object EdtLinDig2SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
            Height = 21
          end
          object EdtLinDig3SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
            Height = 21
          end
          object EdtLinDig4SicoobCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
            Height = 21
          end
          object SpeedButton32: TSpeedButton
            Left = 408
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtDataVencimentoSicoobCtaTriComCodigoBarra: TLabel
            Caption = 'Data Vencimento'
            Left = 441
            Top = 53
          end
          object EdtDataVencimentoSicoobCtaTriComCodigoBarra: TDBDateEdit
            Left = 441
            Top = 68
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
            Height = 21
          end
          object lblDataPagamentoSicoobCtaTri: TLabel
            Caption = 'Data Pagamento'
            Left = 556
            Top = 53
          end
          object edtDataPagamentoSicoobCtaTri: TDBDateEdit
            DataField = 'DATA_PAGAMENTO_BOLETO'
            Width = 100
            Left = 556
            Top = 68
            Height = 21
          end
          object lblEdtValorSicoobCtaTriComCodigoBarra: TLabel
            Caption = 'Valor'
            Left = 666
            Top = 53
          end
          object edtValorSicoobCtaTriComCodigoBarra: TDBEdit
            Left = 666
            Top = 68
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
            Height = 21
          end
          object CkBPgtoFGTSSicoob: TDBCheckBox
            Caption = 'Pagamento de FGTS'
            DataField = 'PAGAMENTO_FGTS'
            ValueChecked = '1'
            ValueUnchecked = '0'
            Left = 776
            Top = 53
            Width = 147
            Height = 17
          end
          object ComLedCtoSicoob: TComLed
            Left = 659
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object LblCodBarCtoSicoob: TLabel
            Caption = 'Leitor CodBar'
            Left = 679
            Top = 25
          end
        end
        object TbSTributoSicoob: TTabSheet
          Caption = 'Tributo '
          object Label320: TLabel
            Caption = 'Código Pagamento'
            Left = 8
            Top = 6
          end
          object Edt_CodigoPagamentoSicoob: TDBEdit
            DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpBCodigoPagamentoSicoob: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Código de Pagamento'
            ShowHint = True
          end
          object DBText25: TDBText
            DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            Left = 160
            Top = 25
            Width = 200
            Height = 17
          end
          object lblDBLookupComboBox5: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 370
            Top = 6
          end
          object DBLookupComboBox5: TDBLookupComboBox
            Left = 370
            Top = 21
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object rgTipoContribuinteSicoob: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '2'
              '1'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 49
            Width = 588
            Height = 60
          end
          object lblCodReceitaSicoob: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 49
          end
          object dbeCodReceitaSicoob: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 64
            Height = 21
          end
          object lblIdContribuinteSicoob: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 49
          end
          object dbeIdContribuinteSicoob: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 64
            Height = 21
          end
          object lblNomeContribuinteSicoob: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 115
          end
          object dbeNomeContribuinteSicoob: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 130
            Height = 21
          end
          object Label310: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 115
          end
          object DBEdit189: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Width = 140
            Left = 278
            Top = 130
            Height = 21
          end
          object lblIdFgtsSicoob: TLabel
            Caption = 'Identificação do FGTS'
            Left = 436
            Top = 115
          end
          object dbeIdFgtsSicoob: TDBEdit
            DataField = 'ID_FGTS'
            Width = 140
            Left = 436
            Top = 130
            Height = 21
          end
          object lblLacreSicoob: TLabel
            Caption = 'Lacre Conectividade Social'
            Left = 589
            Top = 115
          end
          object dbeLacreSicoob: TDBEdit
            DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            Width = 100
            Left = 589
            Top = 130
            Height = 21
          end
          object dbeDigLacreSicoob: TDBEdit
            DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            Width = 30
            Left = 693
            Top = 130
            Height = 21
          end
          object LblExercicioSicoob: TLabel
            Caption = 'Exercício'
            Left = 8
            Top = 157
          end
          object DBEditExercicioSicoob: TDBEdit
            DataField = 'EXERCICIO'
            Width = 90
            Left = 8
            Top = 172
            Height = 21
          end
          object lblOutrasEntidadesSicoob: TLabel
            Caption = 'Valor Outras Entidades'
            Left = 220
            Top = 157
          end
          object dbeOutrasEntidadesSicoob: TDBEdit
            DataField = 'VALOR_OUTRAS_ENTIDADES'
            Width = 110
            Left = 220
            Top = 172
            Height = 21
          end
        end
      end
    end
    object tabSofisa: TTabSheet
      Caption = 'Sofisa'
      object pnlExtrastabSofisa: TPanel
        Align = alTop
        Height = 109
        BevelOuter = bvNone
        object lblModalidadeSofisa: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object cmbSofisaModalidade: TDBLookupComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'MODALIDADE_PAGAMENTO'
          ListSource = DS_ModalidadePagFor
          KeyField = 'MODALIDADE_PAGAMENTO'
          ListField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorSofisa: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorSofisa: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed12: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblSofisaLeitorCodBarraDesativado: TLabel
          Caption = 'Leitor CodBar'
          Left = 458
          Top = 25
        end
        object pnlSofisaFavorecido: TPanel
          Left = 8
          Top = 48
          Width = 487
          Height = 57
          BevelOuter = bvNone
          object lblFavorecidoSofisa: TLabel
            Caption = 'Favorecido'
            Left = 8
            Top = 6
          end
          object edtSofisaFavorecido: TDBEdit
            DataField = 'RAZAO_SOCIAL_FAVORECIDO'
            Left = 8
            Top = 21
            CharCase = ecUpperCase
            Width = 121
            Height = 21
          end
          object rgTipoPessoaSofisa: TDBRadioGroup
            Caption = 'Tipo Pessoa'
            DataField = 'TIPO_PESSOA_FAVORECIDO'
            Items.Strings = (
              'Física'
              'Jurídica')
            Values.Strings = (
              'F'
              'J')
            Columns = 2
            Left = 139
            Top = 6
            Width = 186
            Height = 41
          end
          object lblCnpjCpfSofisa: TLabel
            Caption = 'CNPJ/CPF'
            Left = 335
            Top = 6
          end
          object dbeCnpjCpfSofisa: TDBEdit
            DataField = 'CNPJ_CPF_FAVORECIDO'
            Width = 140
            Left = 335
            Top = 21
            Height = 21
          end
        end
      end
      object pgcSofisaTipoDocumentos: TPageControl
        Align = alClient
        object tabSofisaContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoSofisa: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object edtSofisaBancoFornecedor: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnSofisaBancoFornecedor: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoSofisa: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornSofisa: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornSofisa: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornSofisa: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornSofisa: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornSofisa: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornSofisa: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornSofisa: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornSofisa: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object rgpSofisaCamaraCompensacao: TDBRadioGroup
            Left = 8
            Top = 49
            Width = 178
            Height = 41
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
          object lblDBLookupComboBox6: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 196
            Top = 49
          end
          object DBLookupComboBox6: TDBLookupComboBox
            Left = 196
            Top = 64
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object lblDBLookupComboBox7: TLabel
            Caption = 'Complemento Tipo Serviço'
            Left = 506
            Top = 49
          end
          object DBLookupComboBox7: TDBLookupComboBox
            Left = 506
            Top = 64
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
            Height = 21
          end
          object lblDBLookupComboBox8: TLabel
            Caption = 'Finalidade TED'
            Left = 8
            Top = 96
          end
          object DBLookupComboBox8: TDBLookupComboBox
            Left = 8
            Top = 111
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
            Height = 21
          end
        end
        object tabSofisaTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoSofisaTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object edtSofisaBancoFornecedorTT: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnSofisaBancoTT: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object LblBancoFornSofisa: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object rgpSofisaTipoLayout: TRadioGroup
            Left = 370
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblSofisaCodBarras: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtSofisaCodBarraTT: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object btnSofisaCodBarraLimpa: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtSofisaTipoCodBarraTT: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object edtSofisaTipoCodBarraTT: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object btnSofisaTipoCodigoBarra: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSofisa: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridSofisa: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object lblDBLookupComboBox9: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 468
            Top = 96
          end
          object DBLookupComboBox9: TDBLookupComboBox
            Left = 468
            Top = 111
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
        end
        object tabSofisaContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosSofisa: TRadioGroup
            Left = 8
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblEdtCodBarraSofisaCtaTriComCodigoBarra: TLabel
            Caption = 'Código de Barra'
            Left = 292
            Top = 6
          end
          object EdtCodBarraSofisaCtaTriComCodigoBarra: TDBEdit
            Left = 292
            Top = 21
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
            Height = 21
          end
          object btnCodBarraSofisaCtaTriComCodigoBarra: TSpeedButton
            Left = 626
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtLinDig1SofisaCtaTriComCodigoBarra: TLabel
            Caption = 'Linha Digitável'
            Left = 8
            Top = 53
          end
          object EdtLinDig1SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
            Height = 21
          end
          object EdtLinDig2SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
            Height = 21
          end
          object EdtLinDig3SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
            Height = 21
          end
          object EdtLinDig4SofisaCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
            Height = 21
          end
          object btnSofisaCodBrrasLimpaLinhaDigitavel: TSpeedButton
            Left = 408
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtDataVencimentoSofisaCtaTriComCodigoBarra: TLabel
            Caption = 'Data Vencimento'
            Left = 441
            Top = 53
          end
          object EdtDataVencimentoSofisaCtaTriComCodigoBarra: TDBDateEdit
            Left = 441
            Top = 68
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
            Height = 21
          end
          object lblDataPagamentoSofisaCtaTri: TLabel
            Caption = 'Data Pagamento'
            Left = 556
            Top = 53
          end
          object edtDataPagamentoSofisaCtaTri: TDBDateEdit
            DataField = 'DATA_PAGAMENTO_BOLETO'
            Width = 100
            Left = 556
            Top = 68
            Height = 21
          end
          object lblEdtValorSofisaCtaTriComCodigoBarra: TLabel
            Caption = 'Valor'
            Left = 666
            Top = 53
          end
          object edtValorSofisaCtaTriComCodigoBarra: TDBEdit
            Left = 666
            Top = 68
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
            Height = 21
          end
          object cxDBCheckBox1: TDBCheckBox
            Caption = 'Pagamento de FGTS'
            DataField = 'PAGAMENTO_FGTS'
            ValueChecked = '1'
            ValueUnchecked = '0'
            Left = 776
            Top = 53
            Width = 147
            Height = 17
          end
        end
        object tabSofisaTributo: TTabSheet
          Caption = 'Tributo'
          object lblSofisaTributoCodPagamento: TLabel
            Caption = 'Código Pagamento'
            Left = 8
            Top = 6
          end
          object edtSofisaTributoCodPagamento: TDBEdit
            DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnSofisaTributoCodPagamento: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Código de Pagamento'
            ShowHint = True
          end
          object ettSofisaTributoCodPagamento: TDBText
            DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            Left = 160
            Top = 25
            Width = 200
            Height = 17
          end
          object lblDBLookupComboBox10: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 370
            Top = 6
          end
          object DBLookupComboBox10: TDBLookupComboBox
            Left = 370
            Top = 21
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object rgTipoContribuinteSofisa: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '2'
              '1'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 49
            Width = 588
            Height = 60
          end
          object lblCodReceitaSofisa: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 49
          end
          object dbeCodReceitaSofisa: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 64
            Height = 21
          end
          object lblIdContribuinteSofisa: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 49
          end
          object dbeIdContribuinteSofisa: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 64
            Height = 21
          end
          object lblNomeContribuinteSofisa: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 115
          end
          object dbeNomeContribuinteSofisa: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 130
            Height = 21
          end
          object lblSofisaTributoNumeroReferencia: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 115
          end
          object edtSofisaTributoNumeroReferencia: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Width = 140
            Left = 278
            Top = 130
            Height = 21
          end
          object lblIdFgtsSofisa: TLabel
            Caption = 'Identificação do FGTS'
            Left = 436
            Top = 115
          end
          object dbeIdFgtsSofisa: TDBEdit
            DataField = 'ID_FGTS'
            Width = 140
            Left = 436
            Top = 130
            Height = 21
          end
          object lblLacreSofisa: TLabel
            Caption = 'Lacre Conectividade Social'
            Left = 589
            Top = 115
          end
          object dbeLacreSofisa: TDBEdit
            DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            Width = 100
            Left = 589
            Top = 130
            Height = 21
          end
          object dbeDigLacreSofisa: TDBEdit
            DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            Width = 30
            Left = 693
            Top = 130
            Height = 21
          end
          object LblExercicioSofisa: TLabel
            Caption = 'Exercício'
            Left = 8
            Top = 157
          end
          object edtExercicioSofisa: TDBEdit
            DataField = 'EXERCICIO'
            Width = 90
            Left = 8
            Top = 172
            Height = 21
          end
          object lblOutrasEntidadesSofisa: TLabel
            Caption = 'Valor Outras Entidades'
            Left = 220
            Top = 157
          end
          object dbeOutrasEntidadesSofisa: TDBEdit
            DataField = 'VALOR_OUTRAS_ENTIDADES'
            Width = 110
            Left = 220
            Top = 172
            Height = 21
          end
        end
        object tabSofisaPIX: TTabSheet
          Caption = 'PIX'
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
            Left = 8
            Top = 6
            Caption = 'Tipo de Chave'
            Width = 145
            Height = 98
          end
          object lblChaveSofisa: TLabel
            Caption = 'Chave Pix'
            Left = 163
            Top = 6
          end
          object edt_Sofisa_chave_pix: TDBMemo
            DataField = 'CHAVE_PIX'
            Left = 163
            Top = 21
            Width = 300
            Height = 60
          end
          object rgTipoContaPixSofisa: TDBRadioGroup
            Caption = 'Tipo de Conta'
            DataField = 'TIPO_CONTA'
            Items.Strings = (
              'Conta Corrente'
              'Conta Pagamento'
              'Conta Poupança')
            Values.Strings = (
              '01'
              '02'
              '03')
            Columns = 3
            Left = 473
            Top = 6
            Width = 412
            Height = 41
          end
          object lblQRCodeSofisa: TLabel
            Caption = 'Pix QRCode'
            Left = 473
            Top = 53
          end
          object edt_sofisa_pix_qrcode: TDBMemo
            DataField = 'PIX_QRCODE'
            Left = 473
            Top = 68
            Width = 300
            Height = 60
          end
          object ckb_sofisa_tipo_do_pagamento: TDBRadioGroup
            DataField = 'FINALIDADE_DOC'
            Items.Strings = (
              ' Crédito em Conta'
              'Pagamento de Aluguel/Condomínio'
              'Pagamento de Duplicata/Títulos'
              'Pagamento de Dividendos'
              'Pagamento de Mensalidade Escolar'
              'Pagamento de Salários'
              'Pagamento a Fornecedores'
              'Operações de Câmbios/Fundos/Bolsa de Valores'
              'Repasse de Arrecadação/Pagamento de Tributos'
              'Transferência Internacional em Real'
              'DOC para Poupança'
              'DOC para Depósito Judicial'
              'Outros'
              'Pagamento de bolsa auxílio'
              'Remuneração à cooperado'
              'Pagamento de honorários'
              'Pagamento de prebenda (Remuneração a padres e sacerdotes)')
            Values.Strings = (
              '01'
              '02'
              '03'
              '04'
              '05'
              '06'
              '07'
              '08'
              '09'
              '10'
              '11'
              '12'
              '13'
              '16'
              '17'
              '18'
              '19')
            Left = 8
            Top = 134
            Caption = 'Tipo do Serviço'
            Columns = 3
            Width = 980
            Height = 122
          end
        end
      end
    end
    object tabBanrisul: TTabSheet
      Caption = 'Banrisul'
      object pnlExtrastabBanrisul: TPanel
        Align = alTop
        Height = 109
        BevelOuter = bvNone
        object lblModalidadeBanrisul: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object cmbBanrisulModalidade: TDBLookupComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'MODALIDADE_PAGAMENTO'
          ListSource = DS_ModalidadePagFor
          KeyField = 'MODALIDADE_PAGAMENTO'
          ListField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorBanrisul: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorBanrisul: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed13: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblBanrisulLeitorCodBarraDesativado: TLabel
          Caption = 'Leitor CodBar'
          Left = 458
          Top = 25
        end
        object PnlBanrisulFavorecido: TPanel
          Left = 8
          Top = 48
          Width = 487
          Height = 57
          BevelOuter = bvNone
          object lblFavorecidoBanrisul: TLabel
            Caption = 'Favorecido'
            Left = 8
            Top = 6
          end
          object edtBanrisulFavorecido: TDBEdit
            DataField = 'RAZAO_SOCIAL_FAVORECIDO'
            Left = 8
            Top = 21
            CharCase = ecUpperCase
            Width = 121
            Height = 21
          end
          object rgTipoPessoaBanrisul: TDBRadioGroup
            Caption = 'Tipo Pessoa'
            DataField = 'TIPO_PESSOA_FAVORECIDO'
            Items.Strings = (
              'Física'
              'Jurídica')
            Values.Strings = (
              'F'
              'J')
            Columns = 2
            Left = 139
            Top = 6
            Width = 186
            Height = 41
          end
          object lblCnpjCpfBanrisul: TLabel
            Caption = 'CNPJ/CPF'
            Left = 335
            Top = 6
          end
          object dbeCnpjCpfBanrisul: TDBEdit
            DataField = 'CNPJ_CPF_FAVORECIDO'
            Width = 140
            Left = 335
            Top = 21
            Height = 21
          end
        end
      end
      object pgcBanrisulTipoDocumentos: TPageControl
        Align = alClient
        object tabBanrisulContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoBanrisul: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object edtBanrisulBancoFornecedor: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnBanrisulBancoFornecedor: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoBanrisul: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornBanrisul: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object edtBanrisulAgenciaFornecedor: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Left = 370
            Top = 21
            Width = 121
            Height = 21
          end
          object lblDigAgFornBanrisul: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object edtBanrisulDigitoAgenciaFornecedor: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Left = 519
            Top = 21
            Width = 121
            Height = 21
          end
          object lblContaFornBanrisul: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 650
            Top = 6
          end
          object edtBanrisulContaCorrenteFornecedor: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Left = 650
            Top = 21
            Width = 121
            Height = 21
          end
          object lblDigContaFornBanrisul: TLabel
            Caption = 'Dígito'
            Left = 826
            Top = 6
          end
          object edtBanrisulDigitoContaCorrenteFornecedor: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Left = 826
            Top = 21
            Width = 121
            Height = 21
          end
          object lblCkb_Banrisul_tipo_do_pagamento: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 8
            Top = 49
          end
          object ckb_Banrisul_tipo_do_pagamento: TDBLookupComboBox
            Left = 8
            Top = 64
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object lblCmbBanrisulComplementoTipoServico: TLabel
            Caption = 'Complemento Tipo Serviço'
            Left = 318
            Top = 49
          end
          object cmbBanrisulComplementoTipoServico: TDBLookupComboBox
            Left = 318
            Top = 64
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
            Height = 21
          end
          object lblCmbBanrisulFinalidadeTed: TLabel
            Caption = 'Finalidade TED'
            Left = 628
            Top = 49
          end
          object cmbBanrisulFinalidadeTed: TDBLookupComboBox
            Left = 628
            Top = 64
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
            Height = 21
          end
          object rgpBanrisulCamaraCompensacao: TDBRadioGroup
            Caption = ' Câmara de Compensação '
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
            Top = 91
            Width = 150
            Height = 79
          end
          object pnlBanrisulPix: TPanel
            Left = 168
            Top = 91
            Width = 620
            Height = 117
            BevelOuter = bvNone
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
              Left = 0
              Top = 0
              Caption = 'Tipo de Chave'
              Width = 145
              Height = 117
            end
            object lblChaveBanrisul: TLabel
              Caption = 'Chave Pix'
              Left = 155
              Top = 0
            end
            object edt_Banrisul_chave_pix: TDBMemo
              DataField = 'CHAVE_PIX'
              Left = 155
              Top = 15
              Width = 300
              Height = 60
            end
            object ckb_Banrisul_tipo_conta_pix: TDBRadioGroup
              Caption = 'Tipo de Conta'
              DataField = 'TIPO_CONTA'
              Items.Strings = (
                'Conta Corrente'
                'Conta Pagamento'
                'Conta Poupança')
              Values.Strings = (
                '01'
                '02'
                '03')
              Left = 465
              Top = 0
              Width = 145
              Height = 79
            end
          end
        end
        object tabBanrisulTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object lblCodBancoBanrisulTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object edtBanrisulBancoFornecedorTT: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnBanrisulBancoTT: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object LblBancoFornBanrisul: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object rgpBanrisulTipoLayout: TRadioGroup
            Left = 370
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblBanrisulCodBarras: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtBanrisulCodBarraTT: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object btnBanrisulCodBarraLimpa: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtBanrisulTipoCodBarraTT: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object edtBanrisulTipoCodBarraTT: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object btnBanrisulTipoCodigoBarra: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraBanrisul: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridBanrisul: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object lblCmbBanrisulTipoPagamento: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 468
            Top = 96
          end
          object cmbBanrisulTipoPagamento: TDBLookupComboBox
            Left = 468
            Top = 111
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
        end
        object tabBanrisulContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosBanrisul: TRadioGroup
            Left = 8
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblEdtCodBarraBanrisulCtaTriComCodigoBarra: TLabel
            Caption = 'Código de Barra'
            Left = 292
            Top = 6
          end
          object EdtCodBarraBanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 292
            Top = 21
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
            Height = 21
          end
          object SpeedButton39: TSpeedButton
            Left = 626
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtLinDig1BanrisulCtaTriComCodigoBarra: TLabel
            Caption = 'Linha Digitável'
            Left = 8
            Top = 53
          end
          object EdtLinDig1BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
            Height = 21
          end
          object edtLinDig2BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
            Height = 21
          end
          object edtLinDig3BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
            Height = 21
          end
          object edtLinDig4BanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
            Height = 21
          end
          object btnBanrisulCodBrrasLimpaLinhaDigitavel: TSpeedButton
            Left = 408
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtDataVencimentoBanrisulCtaTriComCodigoBarra: TLabel
            Caption = 'Data Vencimento'
            Left = 441
            Top = 53
          end
          object edtDataVencimentoBanrisulCtaTriComCodigoBarra: TDBDateEdit
            Left = 441
            Top = 68
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
            Height = 21
          end
          object lblDataPagamentoBanrisulCtaTri: TLabel
            Caption = 'Data Pagamento'
            Left = 556
            Top = 53
          end
          object edtDataPagamentoBanrisulCtaTri: TDBDateEdit
            DataField = 'DATA_PAGAMENTO_BOLETO'
            Width = 100
            Left = 556
            Top = 68
            Height = 21
          end
          object lblEdtValorBanrisulCtaTriComCodigoBarra: TLabel
            Caption = 'Valor'
            Left = 666
            Top = 53
          end
          object edtValorBanrisulCtaTriComCodigoBarra: TDBEdit
            Left = 666
            Top = 68
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
            Height = 21
          end
          object cxDBCheckBox2: TDBCheckBox
            Caption = 'Pagamento de FGTS'
            DataField = 'PAGAMENTO_FGTS'
            ValueChecked = '1'
            ValueUnchecked = '0'
            Left = 776
            Top = 53
            Width = 147
            Height = 17
          end
        end
        object tabBanrisulTributo: TTabSheet
          Caption = 'Tributo'
          object lblBanrisulTributoCodPagamento: TLabel
            Caption = 'Código Pagamento'
            Left = 8
            Top = 6
          end
          object edtBanrisulTributoCodPagamento: TDBEdit
            DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnBanrisulTributoCodPagamento: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Código de Pagamento'
            ShowHint = True
          end
          object ettBanrisulTributoCodPagamento: TDBText
            DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            Left = 160
            Top = 25
            Width = 200
            Height = 17
          end
          object lblCmBanrisulTributoTipoPagamento: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 370
            Top = 6
          end
          object cmBanrisulTributoTipoPagamento: TDBLookupComboBox
            Left = 370
            Top = 21
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object rgTipoContribuinteBanrisul: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '2'
              '1'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 49
            Width = 588
            Height = 60
          end
          object lblCodReceitaBanrisul: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 49
          end
          object dbeCodReceitaBanrisul: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 64
            Height = 21
          end
          object lblIdContribuinteBanrisul: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 49
          end
          object dbeIdContribuinteBanrisul: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 64
            Height = 21
          end
          object lblNomeContribuinteBanrisul: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 115
          end
          object dbeNomeContribuinteBanrisul: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 130
            Height = 21
          end
          object lblBanrisulTributoNumeroReferencia: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 115
          end
          object edtBanrisulTributoNumeroReferencia: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Width = 140
            Left = 278
            Top = 130
            Height = 21
          end
          object lblIdFgtsBanrisul: TLabel
            Caption = 'Identificação do FGTS'
            Left = 436
            Top = 115
          end
          object dbeIdFgtsBanrisul: TDBEdit
            DataField = 'ID_FGTS'
            Width = 140
            Left = 436
            Top = 130
            Height = 21
          end
          object lblLacreBanrisul: TLabel
            Caption = 'Lacre Conectividade Social'
            Left = 589
            Top = 115
          end
          object dbeLacreBanrisul: TDBEdit
            DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            Width = 100
            Left = 589
            Top = 130
            Height = 21
          end
          object dbeDigLacreBanrisul: TDBEdit
            DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            Width = 30
            Left = 693
            Top = 130
            Height = 21
          end
          object LblExercicioBanrisul: TLabel
            Caption = 'Exercício'
            Left = 8
            Top = 157
          end
          object edtExercicioBanrisul: TDBEdit
            DataField = 'EXERCICIO'
            Width = 90
            Left = 8
            Top = 172
            Height = 21
          end
          object lblOutrasEntidadesBanrisul: TLabel
            Caption = 'Valor Outras Entidades'
            Left = 220
            Top = 157
          end
          object dbeOutrasEntidadesBanrisul: TDBEdit
            DataField = 'VALOR_OUTRAS_ENTIDADES'
            Width = 110
            Left = 220
            Top = 172
            Height = 21
          end
        end
      end
    end
    object tabSafra: TTabSheet
      Caption = 'Safra'
      object pnlExtrastabSafra: TPanel
        Align = alTop
        Height = 109
        BevelOuter = bvNone
        object lblModalidadeSafra: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object cmbSafraModalidade: TDBLookupComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'MODALIDADE_PAGAMENTO'
          ListSource = DS_ModalidadePagFor
          KeyField = 'MODALIDADE_PAGAMENTO'
          ListField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorSafra: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorSafra: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object ComLed14: TComLed
          Left = 438
          Top = 23
          ComPort = ComPortLeitor
          LedSignal = lsConn
          Kind = lkGreenLight
          Width = 16
          Height = 16
        end
        object lblSafraLeitorCodBarraDesativado: TLabel
          Caption = 'Leitor CodBar'
          Left = 458
          Top = 25
        end
        object PnlSafraFavorecido: TPanel
          Left = 8
          Top = 48
          Width = 487
          Height = 57
          BevelOuter = bvNone
          object lblFavorecidoSafra: TLabel
            Caption = 'Favorecido'
            Left = 8
            Top = 6
          end
          object edtSafraFavorecido: TDBEdit
            DataField = 'RAZAO_SOCIAL_FAVORECIDO'
            Left = 8
            Top = 21
            CharCase = ecUpperCase
            Width = 121
            Height = 21
          end
          object rgTipoPessoaSafra: TDBRadioGroup
            Caption = 'Tipo Pessoa'
            DataField = 'TIPO_PESSOA_FAVORECIDO'
            Items.Strings = (
              'Física'
              'Jurídica')
            Values.Strings = (
              'F'
              'J')
            Columns = 2
            Left = 139
            Top = 6
            Width = 186
            Height = 41
          end
          object lblCnpjCpfSafra: TLabel
            Caption = 'CNPJ/CPF'
            Left = 335
            Top = 6
          end
          object dbeCnpjCpfSafra: TDBEdit
            DataField = 'CNPJ_CPF_FAVORECIDO'
            Width = 140
            Left = 335
            Top = 21
            Height = 21
          end
        end
      end
      object pgcSafraTipoDocumentos: TPageControl
        Align = alClient
        object tabSafraContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoSafra: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object edtSafraBancoFornecedor: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnSafraBancoFornecedor: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoSafra: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornSafra: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object edtSafraAgenciaFornecedor: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornSafra: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object edtSafraDigitoAgenciaFornecedor: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornSafra: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object edtSafraContaCorrenteFornecedor: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornSafra: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object edtSafraDigitoContaCorrenteFornecedor: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object pnlSafraCamaraCompensacao: TPanel
            Left = 8
            Top = 49
            Width = 201
            Height = 57
            BevelOuter = bvNone
            object rgpSafraCamaraCompensacao: TDBRadioGroup
              Left = 8
              Top = 6
              Width = 181
              Height = 41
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
            Left = 219
            Top = 49
            Width = 568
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
            Top = 115
            Width = 328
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
          object lblCodBancoSafraTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object edtSafraBancoFornecedorTT: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object btnSafraBancoTT: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object LblBancoFornSafra: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object rgpSafraTipoLayout: TRadioGroup
            Left = 370
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblSafraCodBarras: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object edtSafraCodBarraTT: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object btnSafraCodBarraLimpa: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtSafraTipoCodBarraTT: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object edtSafraTipoCodBarraTT: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object btnSafraTipoCodigoBarra: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSafra: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridSafra: TDBCtrlGrid
            Left = 8
            Top = 96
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
            Left = 468
            Top = 96
            Width = 292
            Height = 98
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
            Left = 8
            Top = 222
            Width = 224
            Height = 79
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
      object pnlExtrasTabSicredi: TPanel
        Align = alTop
        Height = 109
        BevelOuter = bvNone
        object lblModalidadeSicredi: TLabel
          Caption = 'Forma de Lançamento'
          Left = 8
          Top = 6
        end
        object LkCSicrediModalidade: TDBLookupComboBox
          Left = 8
          Top = 21
          Width = 300
          DataField = 'MODALIDADE_PAGAMENTO'
          ListSource = DS_ModalidadePagFor
          KeyField = 'MODALIDADE_PAGAMENTO'
          ListField = 'DESCRICAO_MODALIDADE'
          Height = 21
        end
        object lblValorSicredi: TLabel
          Caption = 'Valor'
          Left = 318
          Top = 6
        end
        object dbeValorSicredi: TDBEdit
          DataField = 'VALOR'
          Width = 110
          Left = 318
          Top = 21
          Height = 21
        end
        object Pnl_FavorecidoCPF_CNPJSicredi: TPanel
          Left = 8
          Top = 48
          Width = 487
          Height = 57
          BevelOuter = bvNone
          object lblFavorecidoSicredi: TLabel
            Caption = 'Favorecido'
            Left = 8
            Top = 6
          end
          object EdtSicrediFavorecido: TDBEdit
            DataField = 'RAZAO_SOCIAL_FAVORECIDO'
            Left = 8
            Top = 21
            CharCase = ecUpperCase
            Width = 121
            Height = 21
          end
          object rgTipoPessoaSicredi: TDBRadioGroup
            Caption = 'Tipo Pessoa'
            DataField = 'TIPO_PESSOA_FAVORECIDO'
            Items.Strings = (
              'Física'
              'Jurídica')
            Values.Strings = (
              'F'
              'J')
            Columns = 2
            Left = 139
            Top = 6
            Width = 186
            Height = 41
          end
          object lblCnpjCpfSicredi: TLabel
            Caption = 'CNPJ/CPF'
            Left = 335
            Top = 6
          end
          object dbeCnpjCpfSicredi: TDBEdit
            DataField = 'CNPJ_CPF_FAVORECIDO'
            Width = 140
            Left = 335
            Top = 21
            Height = 21
          end
        end
      end
      object PgCSicredi: TPageControl
        Align = alClient
        object TbSCreditoCCSicredi: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object lblCodBancoSicredi: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object Edt_CredioBancoFornecedorSicredi: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpB_CredioBancoFornecedorSicredi: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object dbtBancoCreditoSicredi: TDBText
            DataField = 'BANCO_CREDITO'
            Width = 200
            Height = 17
            Left = 160
            Top = 25
          end
          object lblAgFornSicredi: TLabel
            Caption = 'Agência do Fornecedor'
            Left = 370
            Top = 6
          end
          object dbAgFornSicredi: TDBEdit
            DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            Width = 80
            Left = 370
            Top = 21
            Height = 21
          end
          object lblDigAgFornSicredi: TLabel
            Caption = 'Dígito'
            Left = 519
            Top = 6
          end
          object dbDigAgFornSicredi: TDBEdit
            DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            Width = 30
            Left = 519
            Top = 21
            Height = 21
          end
          object lblContaFornSicredi: TLabel
            Caption = 'Conta Corrente Fornecedor'
            Left = 574
            Top = 6
          end
          object dbCcFornSicredi: TDBEdit
            DataField = 'CONTA_CORRENTE_FORNECEDOR'
            Width = 110
            Left = 574
            Top = 21
            Height = 21
          end
          object lblDigContaFornSicredi: TLabel
            Caption = 'Dígito'
            Left = 750
            Top = 6
          end
          object dbDigCcFornSicredi: TDBEdit
            DataField = 'DIGITO_CONTA_FORNECEDOR'
            Width = 30
            Left = 750
            Top = 21
            Height = 21
          end
          object RGCompensacaoSicredi: TDBRadioGroup
            Left = 8
            Top = 49
            Width = 178
            Height = 41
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
          object lblLkC_TipoSevicoPagamento: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 196
            Top = 49
          end
          object LkC_TipoSevicoPagamento: TDBLookupComboBox
            Left = 196
            Top = 64
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object lblLkC_ComplementoTipoServico: TLabel
            Caption = 'Complemento Tipo Serviço'
            Left = 506
            Top = 49
          end
          object LkC_ComplementoTipoServico: TDBLookupComboBox
            Left = 506
            Top = 64
            Width = 300
            DataField = 'COMP_TIPO_SERVICO'
            ListSource = DS_CompTipoServicoPagto
            KeyField = 'COMP_TIPO_SERVICO'
            ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
            Height = 21
          end
          object lblDBLookupComboBox13: TLabel
            Caption = 'Finalidade TED'
            Left = 8
            Top = 96
          end
          object DBLookupComboBox13: TDBLookupComboBox
            Left = 8
            Top = 111
            Width = 300
            DataField = 'FINALIDADE_TED'
            ListSource = DS_FinalidadeTedPagto
            KeyField = 'FINALIDADE_TED'
            ListField = 'DESCRICAO_FINALIDADE_TED'
            Height = 21
          end
        end
        object TbSDupBancariaSicredi: TTabSheet
          Caption = 'Liquidação de Títulos Sicredi'
          object lblCodBancoSicrediTT: TLabel
            Caption = 'Banco'
            Left = 8
            Top = 6
          end
          object DBEdt_CodBancoFornSicredi: TDBEdit
            DataField = 'CODIGO_BANCO_FORNECEDOR'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpB_BancoFornSicredi: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
          end
          object LblBancoFornSicredi: TLabel
            Caption = ''
            Left = 160
            Top = 25
            Width = 200
            Height = 13
          end
          object RdGTipoLayoutSicredi: TRadioGroup
            Left = 370
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object Lbl_CodigoBarraSicredi: TLabel
            Left = 8
            Top = 53
            Caption = 'Código de Barra'
          end
          object Edt_CodBarraSicredi: TEdit
            Left = 8
            Top = 68
            Width = 330
            MaxLength = 47
            Height = 21
          end
          object SpB_CodigoBarraSicredi: TSpeedButton
            Left = 342
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblDBEd_TipoCodBarSicredi: TLabel
            Caption = 'Tipo Código Barra'
            Left = 375
            Top = 53
          end
          object DBEd_TipoCodBarSicredi: TDBEdit
            Left = 375
            Top = 68
            Width = 60
            DataField = 'ID_TIPO_CODBAR'
            Height = 21
          end
          object SpB_TipoCodigoBarraSicredi: TSpeedButton
            Left = 439
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Pesquisa Banco'
            ShowHint = True
            Flat = True
          end
          object LblTipoCodigoBarraSicredi: TLabel
            Left = 466
            Top = 72
            Caption = ''
            Width = 200
            Height = 13
          end
          object DBCtrlGridSicredi: TDBCtrlGrid
            Left = 8
            Top = 96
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
          object lblDBLookupComboBox14: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 468
            Top = 96
          end
          object DBLookupComboBox14: TDBLookupComboBox
            Left = 468
            Top = 111
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object ComLedSicredi: TComLed
            Left = 654
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object Lbl_CodBarSicredi: TLabel
            Caption = 'Leitor CodBar'
            Left = 674
            Top = 25
          end
        end
        object TbSContasTributosComCodigoBarrasSicredi: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object RdGTipoLayoutTributosSicredi: TRadioGroup
            Left = 8
            Top = 6
            Width = 274
            Height = 41
            Caption = ' Tipo Lay-Out '
            Columns = 2
            Items.Strings = (
              'Código de Barra'
              'Linha Digitável')
            ItemIndex = 0
          end
          object lblEdtCodBarraSicrediCtaTriComCodigoBarra: TLabel
            Caption = 'Código de Barra'
            Left = 292
            Top = 6
          end
          object EdtCodBarraSicrediCtaTriComCodigoBarra: TDBEdit
            Left = 292
            Top = 21
            Width = 330
            MaxLength = 44
            DataField = 'CODIGO_BARRA_BOLETO'
            Height = 21
          end
          object Spb_CodBarraSicrediCtaTriComCodigoBarra: TSpeedButton
            Left = 626
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtLinDig1SicrediCtaTriComCodigoBarra: TLabel
            Caption = 'Linha Digitável'
            Left = 8
            Top = 53
          end
          object EdtLinDig1SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 8
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO1'
            Height = 21
          end
          object EdtLinDig2SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 108
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO2'
            Height = 21
          end
          object EdtLinDig3SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 208
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO3'
            Height = 21
          end
          object EdtLinDig4SicrediCtaTriComCodigoBarra: TDBEdit
            Left = 308
            Top = 68
            Width = 96
            MaxLength = 12
            DataField = 'LINHA_DIGITAVEL_BLOCO4'
            Height = 21
          end
          object Spb_SicrediCodBrrasLimpaLinhaDigitavel: TSpeedButton
            Left = 408
            Top = 68
            Width = 23
            Height = 22
            Hint = 'Limpar'
            ShowHint = True
            Flat = True
          end
          object lblEdtDataVencimentoSicrediCtaTriComCodigoBarra: TLabel
            Caption = 'Data Vencimento'
            Left = 441
            Top = 53
          end
          object EdtDataVencimentoSicrediCtaTriComCodigoBarra: TDBDateEdit
            Left = 441
            Top = 68
            Width = 100
            DataField = 'DATA_VENCIMENTO_BOLETO'
            Height = 21
          end
          object lblDataPagamentoSicrediCtaTri: TLabel
            Caption = 'Data Pagamento'
            Left = 556
            Top = 53
          end
          object edtDataPagamentoSicrediCtaTri: TDBDateEdit
            DataField = 'DATA_PAGAMENTO_BOLETO'
            Width = 100
            Left = 556
            Top = 68
            Height = 21
          end
          object lblEdtValorSicrediCtaTriComCodigoBarra: TLabel
            Caption = 'Valor'
            Left = 666
            Top = 53
          end
          object edtValorSicrediCtaTriComCodigoBarra: TDBEdit
            Left = 666
            Top = 68
            Width = 100
            ReadOnly = True
            DataField = 'VALOR'
            Height = 21
          end
          object CkBPgtoFGTSSicredi: TDBCheckBox
            Caption = 'Pagamento de FGTS'
            DataField = 'PAGAMENTO_FGTS'
            ValueChecked = '1'
            ValueUnchecked = '0'
            Left = 776
            Top = 53
            Width = 147
            Height = 17
          end
          object ComLedCtoSicredi: TComLed
            Left = 659
            Top = 23
            ComPort = ComPortLeitor
            LedSignal = lsConn
            Kind = lkGreenLight
            Width = 16
            Height = 16
          end
          object LblCodBarCtoSicredi: TLabel
            Caption = 'Leitor CodBar'
            Left = 679
            Top = 25
          end
        end
        object TbSTributoSicredi: TTabSheet
          Caption = 'Tributo '
          object LblSicrediTributoCodPagamento: TLabel
            Caption = 'Código Pagamento'
            Left = 8
            Top = 6
          end
          object EdtSicrediTributoCodPagamento: TDBEdit
            DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            Left = 8
            Top = 21
            Width = 121
            Height = 21
          end
          object SpbSicrediTributoCodPagamento: TSpeedButton
            Left = 133
            Top = 21
            Width = 23
            Height = 22
            Hint = 'Pesquisa Código de Pagamento'
            ShowHint = True
          end
          object TxtSicrediTributoCodPagamento: TDBText
            DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            Left = 160
            Top = 25
            Width = 200
            Height = 17
          end
          object lblDBLookupComboBox15: TLabel
            Caption = 'Tipo do Serviço / Tipo do Pagamento'
            Left = 370
            Top = 6
          end
          object DBLookupComboBox15: TDBLookupComboBox
            Left = 370
            Top = 21
            Width = 300
            DataField = 'FINALIDADE_DOC'
            ListSource = DS_FinalidadeDocPagto
            KeyField = 'FINALIDADE_DOC'
            ListField = 'DESCRICAO_FINALIDADE_DOC'
            Height = 21
          end
          object rgTipoContribuinteSicredi: TDBRadioGroup
            Caption = 'Tipo de Identificação do Contribuinte'
            DataField = 'TIPO_CONTRIBUINTE'
            Items.Strings = (
              'CNPJ'
              'CPF'
              'NIT / PIS / PASEP'
              'CEI'
              'NB'
              'Nº do Título'
              'DEBCAD'
              'REFERÊNCIA')
            Values.Strings = (
              '2'
              '1'
              '3'
              '4'
              '6'
              '7'
              '8'
              '9')
            Columns = 4
            Left = 8
            Top = 49
            Width = 588
            Height = 60
          end
          object lblCodReceitaSicredi: TLabel
            Caption = 'Código Receita (Tributo)'
            Left = 606
            Top = 49
          end
          object dbeCodReceitaSicredi: TDBEdit
            DataField = 'CODIGO_RECEITA_TRIBUTO'
            Width = 80
            Left = 606
            Top = 64
            Height = 21
          end
          object lblIdContribuinteSicredi: TLabel
            Caption = 'Identificação Contribuinte'
            Left = 771
            Top = 49
          end
          object dbeIdContribuinteSicredi: TDBEdit
            DataField = 'ID_CONTRIBUINTE'
            Width = 140
            Left = 771
            Top = 64
            Height = 21
          end
          object lblNomeContribuinteSicredi: TLabel
            Caption = 'Nome Contribuinte'
            Left = 8
            Top = 115
          end
          object dbeNomeContribuinteSicredi: TDBEdit
            DataField = 'NOME_CONTRIBUINTE'
            Width = 260
            CharCase = ecUpperCase
            Left = 8
            Top = 130
            Height = 21
          end
          object LblSicrediTributoNumeroReferencia: TLabel
            Caption = 'Nº Referência (Tributo)'
            Left = 278
            Top = 115
          end
          object EdtSicrediTributoNumeroReferencia: TDBEdit
            DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            Width = 140
            Left = 278
            Top = 130
            Height = 21
          end
          object lblIdFgtsSicredi: TLabel
            Caption = 'Identificação do FGTS'
            Left = 436
            Top = 115
          end
          object dbeIdFgtsSicredi: TDBEdit
            DataField = 'ID_FGTS'
            Width = 140
            Left = 436
            Top = 130
            Height = 21
          end
          object lblLacreSicredi: TLabel
            Caption = 'Lacre Conectividade Social'
            Left = 589
            Top = 115
          end
          object dbeLacreSicredi: TDBEdit
            DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            Width = 100
            Left = 589
            Top = 130
            Height = 21
          end
          object dbeDigLacreSicredi: TDBEdit
            DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            Width = 30
            Left = 693
            Top = 130
            Height = 21
          end
          object LblExercicioSicredi: TLabel
            Caption = 'Exercício'
            Left = 8
            Top = 157
          end
          object EdtExercicioSicredi: TDBEdit
            DataField = 'EXERCICIO'
            Width = 90
            Left = 8
            Top = 172
            Height = 21
          end
          object lblOutrasEntidadesSicredi: TLabel
            Caption = 'Valor Outras Entidades'
            Left = 220
            Top = 157
          end
          object dbeOutrasEntidadesSicredi: TDBEdit
            DataField = 'VALOR_OUTRAS_ENTIDADES'
            Width = 110
            Left = 220
            Top = 172
            Height = 21
          end
        end
      end
    end
  end
end
