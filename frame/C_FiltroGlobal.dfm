object F_FiltroGlobal: TF_FiltroGlobal
  Width = 560
  Height = 420
  Caption = 'Filtro'
  KeyPreview = True
  Position = poScreenCenter
  BorderStyle = bsSingle
  object Query1: TQuery
    DatabaseName = 'Data_Base'
  end
  object Panel_ToolBar: TPanel
    Width = 560
    Height = 37
    Align = alTop
    Color = clWhite
    object B_OK: TSpeedButton
      Top = 2
      Width = 60
      Height = 33
      Caption = '&OK'
    end
    object B_Cancela: TSpeedButton
      Left = 60
      Top = 2
      Width = 60
      Height = 33
      Caption = '&Cancela'
    end
  end
  object PageControl1: TPageControl
    Top = 37
    Width = 560
    Height = 383
    Align = alClient
    ActivePage = TabSheet1
    object TabSheet1: TTabSheet
      Width = 560
      Height = 383
      Visible = True
      Caption = 'Critério de Seleção'
      PageControl = PageControl1
      object Label1: TLabel
        Left = 8
        Top = 4
        Width = 150
        Height = 16
        Caption = 'Campos disponíveis'
      end
      object ListFieldWhere: TListBox
        Left = 8
        Top = 22
        Width = 160
        Height = 300
        Sorted = True
      end
      object Label2: TLabel
        Left = 176
        Top = 4
        Width = 150
        Height = 16
        Caption = 'Critério'
      end
      object MemoWhere: TMemo
        Left = 176
        Top = 22
        Width = 360
        Height = 110
      end
      object B_Limpar: TButton
        Left = 176
        Top = 136
        Width = 80
        Caption = '&Limpar'
      end
      object B_Restaurar: TButton
        Left = 260
        Top = 136
        Width = 80
        Caption = '&Restaurar'
      end
      object GroupBox1: TGroupBox
        Left = 176
        Top = 166
        Width = 360
        Height = 140
        Caption = 'Operadores'
        object B_Igual: TSpeedButton
          Left = 8
          Top = 18
          Width = 80
          Height = 24
          Caption = '='
          Hint = 'Igual'
          ShowHint = True
        end
        object B_Diferente: TSpeedButton
          Left = 92
          Top = 18
          Width = 80
          Height = 24
          Caption = '<>'
          Hint = 'Diferente'
          ShowHint = True
        end
        object B_Menor: TSpeedButton
          Left = 176
          Top = 18
          Width = 80
          Height = 24
          Caption = '<'
          Hint = 'Menor'
          ShowHint = True
        end
        object B_Maior: TSpeedButton
          Left = 260
          Top = 18
          Width = 80
          Height = 24
          Caption = '>'
          Hint = 'Maior'
          ShowHint = True
        end
        object B_MenorIgual: TSpeedButton
          Left = 8
          Top = 46
          Width = 80
          Height = 24
          Caption = '<='
          Hint = 'Menor ou Igual'
          ShowHint = True
        end
        object B_MaiorIgual: TSpeedButton
          Left = 92
          Top = 46
          Width = 80
          Height = 24
          Caption = '>='
          Hint = 'Maior ou Igual'
          ShowHint = True
        end
        object B_Iniciado: TSpeedButton
          Left = 176
          Top = 46
          Width = 80
          Height = 24
          Caption = 'Iniciado por'
          Hint = 'Iniciado por'
          ShowHint = True
        end
        object B_Contendo: TSpeedButton
          Left = 260
          Top = 46
          Width = 80
          Height = 24
          Caption = 'Contendo'
          Hint = 'Contendo'
          ShowHint = True
        end
        object B_Finalizado: TSpeedButton
          Left = 8
          Top = 74
          Width = 80
          Height = 24
          Caption = 'Finalizado por'
          Hint = 'Finalizado por'
          ShowHint = True
        end
        object B_Periodo: TSpeedButton
          Left = 92
          Top = 74
          Width = 80
          Height = 24
          Caption = 'Período'
          Hint = 'Período'
          ShowHint = True
        end
        object B_E: TSpeedButton
          Left = 176
          Top = 74
          Width = 80
          Height = 24
          Caption = 'E'
          Hint = 'E'
          ShowHint = True
        end
        object B_OU: TSpeedButton
          Left = 260
          Top = 74
          Width = 80
          Height = 24
          Caption = 'OU'
          Hint = 'OU'
          ShowHint = True
        end
        object B_AbreParenteses: TSpeedButton
          Left = 8
          Top = 102
          Width = 80
          Height = 24
          Caption = '('
          Hint = 'Abre Parênteses'
          ShowHint = True
        end
        object B_FechaParenteses: TSpeedButton
          Left = 92
          Top = 102
          Width = 80
          Height = 24
          Caption = ')'
          Hint = 'Fecha Parênteses'
          ShowHint = True
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Classificação'
      PageControl = PageControl1
      object Label3: TLabel
        Left = 8
        Top = 4
        Width = 150
        Height = 16
        Caption = 'Campos disponíveis'
      end
      object ListFieldOrder: TListBox
        Left = 8
        Top = 22
        Width = 200
        Height = 280
        Sorted = True
      end
      object Label4: TLabel
        Left = 320
        Top = 4
        Width = 150
        Height = 16
        Caption = 'Classificar por'
      end
      object ListFieldOrderSelect: TListBox
        Left = 320
        Top = 22
        Width = 200
        Height = 280
      end
      object B_Adiciona: TButton
        Left = 214
        Top = 80
        Width = 100
        Caption = '&Adiciona >>'
      end
      object B_Remove: TButton
        Left = 214
        Top = 110
        Width = 100
        Caption = '<< &Remove'
      end
      object ckDesc: TCheckBox
        Left = 214
        Top = 140
        Width = 100
        Height = 20
        Caption = 'Decrescente'
      end
    end
  end
end
