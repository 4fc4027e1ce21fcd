inherited F_Titulo_Pagar: TF_Titulo_Pagar
  Width = 1024
  Height = 640
  Caption = 'Título a Pagar'
  object Q_TituloPagar: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = UpdateSQL1
  end
  object UpdateSQL1: TUpdateSQL
  end
  object DS_TituloPagar: TDataSource
    DataSet = Q_TituloPagar
  end
  object Q_Empresa: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Empresa: TDataSource
    DataSet = Q_Empresa
  end
  object Q_BloqueiaAlteracaoTitulo: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Ocorrencias: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ValidaEmpresa: TQuery
    DatabaseName = 'Data_Base'
  end
  inherited Panel_ToolBar: TPanel
    Width = 1024
    inherited Bevel_Panel: TBevel
      Width = 1024
    end
    inherited Panel_TopToolBar: TPanel
      Width = 1024
      inherited ToolBar1: TToolBar
        Width = 1024
        inherited B_Print: TSpeedButton
          Enabled = True
        end
        inherited B_Sair: TSpeedButton
          Left = 476
        end
        object B_Recibo: TSpeedButton
          Left = 316
          Width = 80
          Height = 33
          Caption = '&Recibo'
          Hint = 'Imprime o recibo de pagamento'
          ShowHint = True
          Flat = True
        end
        object b_solicitacao: TSpeedButton
          Left = 396
          Width = 80
          Height = 33
          Visible = False
          Caption = 'Solicitação de C&heque'
          Flat = True
        end
      end
    end
  end
  object PrintDialog1: TPrintDialog
  end
  object ppRelatorio: TTitlePayablesListing
  end
  object Panel_Pesquisa: TPanel
    Top = 37
    Width = 1024
    Height = 64
    Align = alTop
    BevelOuter = bvNone
    object Label_Empresa: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 14
      Caption = 'Empresa'
    end
    object Combo_Empresa: TDBLookupComboBox
      Left = 8
      Top = 20
      Width = 260
      ListSource = DS_Empresa
      KeyField = 'CODIGO_EMPRESA'
      ListField = 'RAZAO_SOCIAL'
    end
    object Label_Campo: TLabel
      Left = 276
      Top = 4
      Width = 60
      Height = 14
      Caption = 'Campo'
    end
    object ComboBox1: TComboBox
      Left = 276
      Top = 20
      Width = 170
      Style = csDropDownList
      Items = (
      'Numero_Titulo'
      'Sequencial_Titulo_Pagar'
      'Codigo_Especie'
      'Numero_Titulo_Banco'
      'Favorecido'
      'Nome_Fantasia_Fornecedor'
      'Data_Emissao'
      'Data_Vencimento'
      'Data_Baixa'
      'Valor'
      'Código Fornecedor'
      'No. Ordem Venda'
      'No. Referência Frigorifico'
      'No. Referência Cliente')
    end
    object Label_Operador: TLabel
      Left = 452
      Top = 4
      Width = 60
      Height = 14
      Caption = 'Operador'
    end
    object ComboBox2: TComboBox
      Left = 452
      Top = 20
      Width = 90
      Style = csDropDownList
      Items = (
      'Contendo'
      'Iniciado'
      'Finalizado'
      '='
      '<'
      '<='
      '>'
      '>='
      '<>')
    end
    object Label_Pesquisa: TLabel
      Left = 548
      Top = 4
      Width = 60
      Height = 14
      Caption = 'Pesquisa'
    end
    object Word_Search: TEdit
      Left = 548
      Top = 20
      Width = 170
    end
    object RB_Maiusculas: TRadioButton
      Left = 548
      Top = 44
      Width = 80
      Caption = '&Maiúsculas'
      Checked = True
    end
    object RB_Minusculas: TRadioButton
      Left = 630
      Top = 44
      Width = 80
      Caption = 'Mi&núsculas'
    end
    object RB_Identico: TRadioButton
      Left = 712
      Top = 44
      Width = 70
      Caption = '&Idêntico'
    end
    object CheckBox1: TCheckBox
      Left = 790
      Top = 4
      Width = 90
      Caption = 'Abertos'
      Checked = True
      State = cbChecked
    end
    object CheckBox2: TCheckBox
      Left = 790
      Top = 22
      Width = 90
      Caption = 'Liquidados'
    end
    object CheckBox3: TCheckBox
      Left = 790
      Top = 40
      Width = 90
      Caption = 'Vencidos'
      Font.Color = clRed
    end
    object CheckBox4: TCheckBox
      Left = 880
      Top = 4
      Width = 70
      Caption = 'PagFor'
    end
    object B_Pesquisa: TButton
      Left = 880
      Top = 30
      Width = 80
      Caption = 'Pesquisa'
      Hint = 'Pesquisa (F9)'
      ShowHint = True
    end
  end
  object DBGrid1: TDBGrid
    Top = 101
    Width = 1024
    Height = 539
    Align = alClient
    DataSource = DS_TituloPagar
    ReadOnly = True
    Columns = <
      item
        FieldName = 'CODIGO_EMPRESA'
        Title.Caption = 'Empresa'
        Width = 50
      end
      item
        FieldName = 'SEQUENCIAL_TITULO_PAGAR'
        Title.Caption = 'Chave'
        Width = 60
      end
      item
        FieldName = 'CODIGO_ESPECIE'
        Title.Caption = 'Espécie'
        Width = 50
      end
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'Número'
        Width = 90
      end
      item
        FieldName = 'CODIGO_FORNECEDOR'
        Title.Caption = 'Fornecedor'
        Width = 65
      end
      item
        FieldName = 'RAZAO_SOCIAL_FORNECEDOR'
        Title.Caption = 'Favorecido'
        Width = 220
      end
      item
        FieldName = 'DATA_VENCIMENTO'
        Title.Caption = 'Vencimento'
        Width = 75
      end
      item
        FieldName = 'CIFRA'
        Title.Caption = 'Moeda'
        Width = 45
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor'
        Width = 90
      end
      item
        FieldName = 'SITUACAO'
        Title.Caption = 'Situação'
        Width = 80
      end
      item
        FieldName = 'RETORNO'
        Title.Caption = 'PagFor'
        Width = 40
      end
      item
        FieldName = 'VALOR_ATUALIZADO'
        Title.Caption = 'Valor Atualizado'
        Width = 100
      end
      item
        FieldName = 'VALOR_PAGO'
        Title.Caption = 'Valor Pago'
        Width = 90
      end
      item
        FieldName = 'NUMERO_TITULO_BANCO'
        Title.Caption = 'Nº Título Banco'
        Width = 100
      end
      item
        FieldName = 'DATA_VENCIMENTO_ORIGINAL'
        Title.Caption = 'Vencto Original'
        Width = 90
      end
      item
        FieldName = 'DATA_BAIXA'
        Title.Caption = 'Liquidação'
        Width = 75
      end
      item
        FieldName = 'CODIGO_TIPO_BAIXA'
        Title.Caption = 'Tipo Baixa'
        Width = 65
      end
      item
        FieldName = 'DESCRICAO_MODALIDADE_PAGAMENTO'
        Title.Caption = 'Modalidade Pagamento'
        Width = 140
      end
      item
        FieldName = 'CODIGO_BANCO_PAGAMENTO'
        Title.Caption = 'Banco Pagamento'
        Width = 95
      end
      item
        FieldName = 'CODIGO_AGENCIA_PAGAMENTO'
        Title.Caption = 'Agência Pagamento'
        Width = 105
      end
      item
        FieldName = 'NUMERO_CONTA_PAGAMENTO'
        Title.Caption = 'Conta Corrente Pagamento'
        Width = 140
      end
      item
        FieldName = 'DOCUMENTO_PAGAMENTO'
        Title.Caption = 'Documento Pagamento'
        Width = 130
      end
      item
        FieldName = 'NUMERO_ORDEM_VENDA'
        Title.Caption = 'No. Ordem Venda'
        Width = 100
      end
      item
        FieldName = 'NUMERO_REFERENCIA_FRIGORIFICO'
        Title.Caption = 'No. Referência Frigorífico'
        Width = 150
      end
      item
        FieldName = 'NUMERO_REFERENCIA_CLIENTE'
        Title.Caption = 'No. Frigorífico Cliente'
        Width = 140
      end>
  end
end
