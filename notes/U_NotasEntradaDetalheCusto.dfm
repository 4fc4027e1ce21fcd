inherited F_NotasEntradaDetalheCusto: TF_NotasEntradaDetalheCusto
  Width = 560
  Height = 250
  Caption = 'Detalhes Distribuição Financeira'
  object GroupBox1: TGroupBox
    Left = 0
    Top = 40
    Width = 552
    Height = 110
    Caption = 'Destino'
    TabOrder = 1
    object Label2: TLabel
      Left = 8
      Top = 20
      Caption = 'Empenho'
    end
    object DBEdit2: TDBEdit
      Left = 96
      Top = 16
      Width = 90
      Height = 21
      DataField = 'CODIGO_EMPENHO'
      TabOrder = 0
    end
    object b_empenho: TSpeedButton
      Left = 188
      Top = 16
      Width = 23
      Height = 22
      Hint = 'Consulta Empenho'
      ShowHint = True
    end
    object DBText2: TDBText
      Left = 216
      Top = 20
      Width = 320
      Height = 17
      DataField = 'DESCRICAO_EMPENHO'
    end
    object Label1: TLabel
      Left = 8
      Top = 48
      Caption = 'Objeto Custo'
    end
    object DBEdit1: TDBEdit
      Left = 96
      Top = 44
      Width = 90
      Height = 21
      DataField = 'CODIGO_OBJETO_CUSTO'
      TabOrder = 1
    end
    object b_ObjetoCusto: TSpeedButton
      Left = 188
      Top = 44
      Width = 23
      Height = 22
      Hint = 'Consulta Objeto Custo'
      ShowHint = True
    end
    object DBText1: TDBText
      Left = 216
      Top = 48
      Width = 320
      Height = 17
      DataField = 'DESCRICAO_OBJETO_CUSTO'
    end
    object Panel1: TPanel
      Left = 2
      Top = 70
      Width = 548
      Height = 32
      BevelOuter = bvNone
      TabOrder = 2
      object Label3: TLabel
        Left = 6
        Top = 8
        Caption = 'Conta Contábil'
      end
      object DBEdit3: TDBEdit
        Left = 94
        Top = 4
        Width = 90
        Height = 21
        DataField = 'CONTA'
        TabOrder = 0
      end
      object b_ContaContabil: TSpeedButton
        Left = 186
        Top = 4
        Width = 23
        Height = 22
        Hint = 'Consulta Conta Contábil'
        ShowHint = True
      end
      object DBText3: TDBText
        Left = 214
        Top = 8
        Width = 320
        Height = 17
        DataField = 'DESCRICAO_CONTA_CONTABIL'
      end
    end
  end
  object Label4: TLabel
    Left = 8
    Top = 164
    Caption = 'Valor'
  end
  object DBEdit4: TDBEdit
    Left = 96
    Top = 160
    Width = 100
    Height = 21
    DataField = 'VALOR'
    TabOrder = 0
  end
  object Label5: TLabel
    Left = 8
    Top = 192
    Caption = 'Distribuído R$ '
  end
  object DBText5: TDBText
    Left = 104
    Top = 192
    Width = 100
    Height = 17
    DataField = 'VALOR_DISTRIBUIDO'
  end
  object Label6: TLabel
    Left = 248
    Top = 192
    Caption = 'A Distribuir R$ '
  end
  object DBText4: TDBText
    Left = 350
    Top = 192
    Width = 100
    Height = 17
    DataField = 'A_DISTRIBUIR'
  end
  object Q_ConsultaConta: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ContaContabil: TQuery
    DatabaseName = 'Data_Base'
  end
end
